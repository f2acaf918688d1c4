/*
 * Puts a text into a message view and shows it until OK hides it; each call to `Show` replaces the
 * previous text.
 */
#include "economy/shop/IapMessageBox.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"

REGISTER_COMPONENTS(IapMessageBox);

void IapMessageBox::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(message);
    OPERATION(OnOk);
}

void IapMessageBox::Show(const std::string& text) {
    message->text = text;
    ShowView();
}

void IapMessageBox::OnOk() {
    SoundManager::Instance->PlayButtonSFX();
    HideView();
}
