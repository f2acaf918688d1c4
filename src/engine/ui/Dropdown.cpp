#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(Dropdown);

void Dropdown::Describe(Fields& fields) {
    TapArea::Describe(fields);
    REQUIRED_FIELDS(caption, list, item);
    FIELDS(options, value, interactable, onValueChanged);
}

void Dropdown::ClearOptions() {
    Close();
    options.clear();
    value = 0;
    Show();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    Show();
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged.Invoke();
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    Show();
}

const std::string& Dropdown::Chosen() const {
    static const std::string none;
    return value < std::ssize(options) ? options[value] : none;
}

bool Dropdown::IsOpen() const { return list->IsActiveSelf(); }

void Dropdown::Open() {
    if (!interactable || IsOpen()) return;
    for (const Ref<SceneObject>& old : list->Children()) old->DestroyNow();
    for (int i = 0; i < std::ssize(options); ++i) {
        const Ref<Button> option = Instantiate(item, list.Get());
        option->Object().name = options[i];
        option->Object().SetActive(true);
        if (const Ref<Text> label = option->Object().GetComponentInChildren<Text>()) label->text = options[i];
        option->onClick.AddListener([this, i] {
            Close();
            SetValue(i);
        });
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    if (list) list->SetActive(false);
}

void Dropdown::OnEnable() {
    Listen(Input::onPress, [this](SceneObject* pressed) {
        const bool isOwn = pressed && (pressed == &Object() || pressed->IsWithin(*list));
        if (IsOpen() && !isOwn) Close();
    });
    Close();
    Show();
}

void Dropdown::OnPointerClick() { IsOpen() ? Close() : Open(); }

void Dropdown::Show() { caption->text = Chosen(); }
