/*
 * Keeps a list of options behind a button and turns a tap on one of them into the new value.
 * `Open` builds a fresh copy of the template for each option, and each copy's click closes the
 * list and sets the value. While the list is open, `LateUpdate` reads the wheel and keys and has
 * `Place` work out its position again. Whether it is open is kept in no flag: the active state of
 * `list` tells.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(Dropdown);

namespace {

/// How far one notch of the wheel scrolls a long list, in options.
constexpr float OPTIONS_PER_NOTCH = 1;

/// What lies outside the room, above and below.
float Overhang(const Rect& shown, const Rect& room) {
    // With a room from 0 to 10, a list from -3 to 4 hangs out by 3 + 0 = 3.
    return std::max(0.f, room.min.y - shown.min.y) + std::max(0.f, shown.max.y - room.max.y);
}

}  // namespace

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
    // An open list keeps the copies it was opened with, so these show from the next opening on.
    options.insert(options.end(), more.begin(), more.end());
    Show();
}

void Dropdown::SetValue(int index) {
    // Compared after clamping, so an index past the end raises nothing when the last option is
    // already chosen.
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged.Invoke();
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, below the lower one, which `std::clamp` does
    // not allow.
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
    // The last opening's copies go at once, because `Place` measures all the children of the list
    // below.
    for (const Ref<SceneObject>& old : list->Children()) old->DestroyNow();
    for (int i = 0; i < std::ssize(options); ++i) {
        const Ref<Button> option = Instantiate(item, list.Get());
        option->Object().name = options[i];
        option->Object().SetActive(true);
        if (const Ref<Text> label = option->Object().GetComponentInChildren<Text>()) label->text = options[i];
        option->onClick.AddListener([this, i] {
            // Closed first, so that a listener of `onValueChanged` finds the list shut.
            Close();
            SetValue(i);
        });
    }
    list->SetActive(true);
    scrolled = 0;
    Place();
}

void Dropdown::LateUpdate() {
    if (!IsOpen()) return;
    const float option = item->Object().Size().y;
    float step = -Input::Wheel() * OPTIONS_PER_NOTCH;
    if (Input::KeyWentDown(Key::DOWN)) ++step;
    if (Input::KeyWentDown(Key::UP)) --step;
    scrolled += step * option;
    // Again every frame, so that the list stays on a screen that changes its size.
    Place();
}

void Dropdown::Place() {
    // Each placing starts from the remembered home, so moves do not add up from frame to frame.
    if (!listHome) listHome = list->LocalPosition();
    list->SetLocalPosition(*listHome);
    // The rectangles are read just below, too early to wait for the group's own `LateUpdate`.
    if (const Ref<LayoutGroup> layout = list->GetComponent<LayoutGroup>()) layout->Arrange();
    const std::vector<Ref<SceneObject>> shownOptions = list->Children();
    if (shownOptions.empty()) return;

    // In the button's own units, in which the list moves: what the options cover, and what the screen shows.
    if (Object().LocalToWorld().IsFlat()) return;
    const Affine toOwn = Object().LocalToWorld().Inverse();
    Rect shown = toOwn(shownOptions.front()->WorldRect());
    for (const Ref<SceneObject>& option : shownOptions) shown = shown.Joined(toOwn(option->WorldRect()));
    const Rect room = toOwn(Screen::View());
    const Rect own = Object().LocalRect();

    // Mirrored across the button, the gap between them is kept; the side that hides less wins.
    float move = 0;
    // With the button's centre at 0, a list from -90 to -30 gets 0 + 30 + 90 = 120 and lands at 30
    // to 90.
    const float mirrored = 2 * own.Centre().y - shown.max.y - shown.min.y;
    const auto moved = [&](float by) { return Rect{shown.min + Vec2(0, by), shown.max + Vec2(0, by)}; };
    if (Overhang(moved(mirrored), room) < Overhang(shown, room)) move = mirrored;

    const float height = shown.Size().y;
    if (height <= room.Size().y) {
        const Rect placed = moved(move);
        move += std::max(0.f, room.min.y - placed.min.y) - std::max(0.f, placed.max.y - room.max.y);
        scrolled = 0;
    } else {
        // A list 1000 high in a room of 600 scrolls from 0, where the tops meet, to 400, where the
        // bottoms meet.
        scrolled = std::clamp(scrolled, 0.f, height - room.Size().y);
        move = room.max.y - shown.max.y + scrolled;
    }
    // `move` is in the button's units, so it goes through the world into those of the list's
    // parent.
    list->SetLocalPosition(
        *listHome + list->Parent()->LocalToWorld().Inverse().Stretch(Object().LocalToWorld().Stretch(Vec2(0, move))));
}

void Dropdown::Close() {
    if (list) list->SetActive(false);
}

void Dropdown::OnEnable() {
    Listen(Input::onPress, [this](SceneObject* pressed) {
        // Presses on the button are left to `OnPointerClick`, which would otherwise find the list
        // closed and open it again; presses on an option must leave it on for its click.
        const bool isOwn = pressed && (pressed == &Object() || pressed->IsWithin(*list));
        if (IsOpen() && !isOwn) Close();
    });
    Close();
    Show();
}

void Dropdown::OnPointerClick() { IsOpen() ? Close() : Open(); }

void Dropdown::Show() { caption->text = Chosen(); }
