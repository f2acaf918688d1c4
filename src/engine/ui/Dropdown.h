#pragma once

#include <string>
#include <vector>

#include "engine/input/TapArea.h"
#include "engine/scene/Event.h"

class Button;
class Text;

/// A button that shows one of its options and, when tapped, lists them all to choose from. The list lies below
/// `list`, one copy of `item` for each option, named after it.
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

private:
    void Show();
};
