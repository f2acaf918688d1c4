#pragma once

#include <string>

#include "engine/content/EnumNames.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Event.h"

class Image;
class Text;

/// What a field accepts as it is typed: digits with a leading minus, the same with one decimal point, or a name of
/// letters, digits, blanks, '-' and '_'.
enum class ContentKind { INTEGER, DECIMAL, NAME };
ENUM_NAMES(ContentKind, INTEGER, DECIMAL, NAME)

/// A line of text that the player types into. A tap gives it the focus; Enter, or a press anywhere else, ends the
/// edit. Only the field that has the focus takes typed text, and only then does the window send any.
class TextField final : public TapArea {
public:
    ContentKind contentKind = ContentKind::NAME;
    /// Shows the value.
    Ref<Text> textComponent;
    /// Shown while the value is empty.
    Ref<Text> placeholder;
    /// Blinks after the last letter while the field has the focus; a child of the text's object.
    Ref<SceneObject> caret;
    /// Shows `focusedSprite` in place of its own while the field has the focus.
    Ref<Image> image;
    Sprite focusedSprite;
    /// The most letters it takes; 0 sets no limit.
    int characterLimit = 0;
    bool interactable = true;
    /// At every change that typing makes.
    Event onValueChanged;
    /// When the field loses the focus, whether or not the value changed.
    Event onEndEdit;

    /// The field that has the focus, if any.
    static Ref<TextField> Focused();

    const std::string& Value() const { return value; }
    /// Raises `onValueChanged` when it is a change.
    void SetValue(const std::string& text);
    /// Raises nothing, and leaves the focus as it is.
    void SetValueWithoutNotify(const std::string& text);
    bool IsFocused() const;
    void Focus();
    /// Raises `onEndEdit` if the field had the focus.
    void EndEdit();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick() override;
    void Update() override;

private:
    /// Whether the character may follow the text before it.
    bool Accepts(const std::string& before, char character) const;
    void Type(const std::string& typed);
    void Erase();
    void Show();

    std::string value;
    Sprite ownSprite;
    float blink = 0;
};
