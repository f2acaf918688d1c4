#pragma once

#include <string>
#include <vector>

#include "engine/input/TapArea.h"
#include "engine/scene/Event.h"

class Button;
class Text;

/// A button that shows one of its options and, when tapped, lists them all to choose from. The list lies below
/// `list`, one copy of `item` for each option, named after it. A list that would run off the screen where it is laid
/// out opens on the other side of the button, or slides back onto the screen; one taller than the screen is scrolled
/// with the wheel or the arrow keys.
class Dropdown final : public TapArea {
public:
    std::vector<std::string> options;
    int value = 0;
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Switched on while the options show.
    Ref<SceneObject> list;
    /// The template of an option: a button with a text, kept outside `list`.
    Ref<Button> item;
    bool interactable = true;
    /// When the choice changes, whether a tap or code made it.
    Event onValueChanged;

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    /// Keeps within the options; raises `onValueChanged` when it is a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::string& Chosen() const;
    bool IsOpen() const;
    void Open();
    void Close();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Close(); }
    void OnPointerClick() override;
    void LateUpdate() override;

private:
    void Show();
    /// Puts the open list where all of it can be seen, scrolled down so far.
    void Place();

    /// Where the list was laid out, before it was first moved.
    std::optional<Vec2> listHome;
    /// How far an open list taller than the screen has been scrolled, in the button's units.
    float scrolled = 0;
};
