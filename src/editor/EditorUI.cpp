/*
 * Shows the editor's messages and its yes-or-no question by switching panel objects on and off.
 * Other editor code reaches the error popup through EditorUI::Say, which needs the instance set in
 * Awake. Neither panel blocks its caller: Ask stores the action and returns, and OnYes runs it
 * later.
 */
#include "editor/EditorUI.h"

#include "editor/OrderUpdate.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

REGISTER_COMPONENTS(ErrorPopup, SavePrompt, EditorMainView, EditorUI);

void ErrorPopup::Describe(Fields& fields) {
    REQUIRED_FIELDS(errorText);
    OPERATION(OnOK);
}

void ErrorPopup::LoadError(const std::string& errorMsg) {
    Log::Info("editor: {}", errorMsg);
    errorText->text = errorMsg;
    Object().SetActive(true);
}

void ErrorPopup::OnOK() { Object().SetActive(false); }

void SavePrompt::Describe(Fields& fields) {
    REQUIRED_FIELDS(questionText);
    OPERATION(OnYes);
    OPERATION(OnNo);
}

void SavePrompt::Ask(const std::string& question, std::function<void()> onYes) {
    questionText->text = question;
    yes = std::move(onYes);
    Object().SetActive(true);
}

void SavePrompt::OnYes() {
    Object().SetActive(false);
    // The panel is hidden and the stored action emptied before it runs, so an action that calls
    // Ask again keeps its new question and its new action.
    if (const std::function<void()> action = std::exchange(yes, {})) action();
}

void SavePrompt::OnNo() {
    yes = {};
    Object().SetActive(false);
}

void EditorMainView::Describe(Fields& fields) {
    FIELDS(levelNameField);
    OPERATION(OnSaveButton);
    OPERATION(OnGenerateButton);
    OPERATION(OnResetButtonClicked);
}

void EditorUI::Say(const std::string& message) { instance->errorPopup->LoadError(message); }

void EditorUI::Describe(Fields& fields) { REQUIRED_FIELDS(orderUpdate, errorPopup, savePrompt); }
