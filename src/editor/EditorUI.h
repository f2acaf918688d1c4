#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class OrderUpdate;
class Text;
class TextField;

/// The popup through which every message of the level editor goes.
class ErrorPopup final : public Component {
public:
    Ref<Text> errorText;

    void LoadError(const std::string& errorMsg);
    void OnOK();

    void Describe(Fields& fields) override;
};

/// Asks before a save replaces a shift other than the one that was loaded.
class SavePrompt final : public Component {
public:
    Ref<Text> questionText;

    void Ask(const std::string& question, std::function<void()> onYes);
    void OnYes();
    void OnNo();

    void Describe(Fields& fields) override;

private:
    std::function<void()> yes;
};

/// A screen of the level name and three buttons that leaves the work to the editors' own buttons.
class EditorMainView final : public Component {
public:
    Ref<TextField> levelNameField;

    void OnSaveButton() {}
    void OnGenerateButton() {}
    void OnResetButtonClicked() {}

    void Describe(Fields& fields) override;
};

/// The editor's shared panels.
class EditorUI final : public Component {
public:
    static inline Ref<EditorUI> instance;

    Ref<OrderUpdate> orderUpdate;
    Ref<ErrorPopup> errorPopup;
    Ref<SavePrompt> savePrompt;

    /// Through the error popup.
    static void Say(const std::string& message);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
};
