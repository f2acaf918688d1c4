/*
 * Takes typed characters into a value while the field has the focus, and shows the value with a
 * caret and a placeholder. One reference shared by all fields names the focused one, so at most
 * one field takes typing at a time. A click gives the focus; a press elsewhere, the enter key,
 * disabling or another field's `Focus` ends it through `EndEdit`. Typing and erasing go through
 * `SetValue`, which notifies listeners and refreshes the display by `Show`.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(TextField);

namespace {

constexpr float BLINK_SECONDS = 0.5f;

Ref<TextField>& FocusedField() {
    static Ref<TextField> field;
    return field;
}

void SetTextInput(bool isOn) {
    // Without a device there is nothing to switch, and the focus works all the same.
    if (Device* device = Outside::Get().device) device->SetTextInput(isOn);
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

void TextField::Describe(Fields& fields) {
    TapArea::Describe(fields);
    REQUIRED_FIELDS(textComponent);
    FIELDS(contentKind, placeholder, caret, image, focusedSprite, characterLimit, interactable, onValueChanged,
           onEndEdit);
}

Ref<TextField> TextField::Focused() { return FocusedField(); }

void TextField::SetValue(const std::string& text) {
    // An unchanged text raises no event, so `Type` can call this in every frame, even when nothing
    // was typed.
    if (text == value) return;
    SetValueWithoutNotify(text);
    onValueChanged.Invoke();
}

void TextField::SetValueWithoutNotify(const std::string& text) {
    value = text;
    Show();
}

bool TextField::IsFocused() const { return FocusedField().Get() == this; }

void TextField::Focus() {
    if (IsFocused() || !interactable || !IsActiveAndEnabled()) return;
    // The other field ends first, because its `EndEdit` clears the shared reference and switches
    // text input off. Done after the next two lines, it would find itself unfocused and return
    // without restoring its sprite or raising its event.
    if (const Ref<TextField> other = FocusedField()) other->EndEdit();
    FocusedField() = this;
    SetTextInput(true);
    if (image && focusedSprite) {
        // Kept so that `EndEdit` can put it back.
        ownSprite = image->sprite;
        image->sprite = focusedSprite;
    }
    blink = 0;
    Show();
}

void TextField::EndEdit() {
    // Lets several causes end the same edit while `onEndEdit` is raised once.
    if (!IsFocused()) return;
    // Cleared before `Show`, which then hides the caret, and before the listeners run, which may
    // focus a field again.
    FocusedField() = nullptr;
    SetTextInput(false);
    if (image && focusedSprite) image->sprite = ownSprite;
    Show();
    onEndEdit.Invoke();
}

// The text laid out in the component becomes the starting value, without an event.
void TextField::Awake() { value = textComponent->text; }

void TextField::OnEnable() {
    Listen(Input::onPress, [this](SceneObject* pressed) {
        if (IsFocused() && (!pressed || !pressed->IsWithin(Object()))) EndEdit();
    });
    Show();
}

void TextField::OnDisable() { EndEdit(); }

void TextField::OnPointerClick() { Focus(); }

void TextField::Update() {
    if (!IsFocused()) return;
    // A field that is made inactive to input while being edited gives up the focus here.
    if (!interactable) return EndEdit();
    // Typed text comes before the enter key, so letters from the same frame still count.
    Type(Input::TypedText());
    if (Input::KeyWentDown(Key::BACKSPACE)) Erase();
    if (Input::KeyWentDown(Key::ENTER)) return EndEdit();
    blink += Time::RealDelta();
    // On for the first half of each second: a `blink` of 1.2 leaves 0.2 and shows the caret, 0.7
    // hides it.
    if (caret) caret->SetActive(std::fmod(blink, 2 * BLINK_SECONDS) < BLINK_SECONDS);
}

// Judges a character by the text before it, so a sign must come first and a second point is
// dropped: "1.2.3" becomes "1.23". Beginnings such as "-" pass, so a value need not be a complete
// number.
bool TextField::Accepts(const std::string& before, char character) const {
    switch (contentKind) {
        case ContentKind::INTEGER: return IsDigit(character) || (character == '-' && before.empty());
        case ContentKind::DECIMAL:
            return IsDigit(character) || (character == '-' && before.empty()) ||
                   (character == '.' && before.find('.') == std::string::npos);
        case ContentKind::NAME:
            return IsDigit(character) || IsLetter(character) || character == ' ' || character == '-' ||
                   character == '_';
    }
    return false;
}

// Every character that a kind accepts is ASCII, so a byte is a letter.
void TextField::Type(const std::string& typed) {
    // Gathered in a copy and set once, so several letters in a frame raise one event.
    std::string changed = value;
    for (const char character : typed) {
        // A limit of 0 or less means none.
        if (characterLimit > 0 && std::ssize(changed) >= characterLimit) break;
        if (Accepts(changed, character)) changed += character;
    }
    SetValue(changed);
}

void TextField::Erase() {
    if (!value.empty()) SetValue(value.substr(0, value.size() - 1));
}

void TextField::Show() {
    textComponent->text = value;
    if (placeholder) placeholder->Object().SetActive(value.empty() && !IsFocused());
    if (!caret) return;
    caret->SetActive(IsFocused());
    const Rect box = textComponent->Object().LocalRect();
    // The caret stands at the text's right end: centred in a box from -100 to 100, a width of 60
    // starts at -30 and puts it at 30.
    const float width = value.empty() ? 0 : textComponent->Measure().x;
    const float left = textComponent->align == TextAlign::LEFT    ? box.min.x
                       : textComponent->align == TextAlign::RIGHT ? box.max.x - width
                                                                  : box.Centre().x - width / 2;
    caret->SetLocalPosition({left + width, caret->LocalPosition().y});
}
