/*
 * Does one random deed at a time to the game: Make draws it from a weighted table, starts the game
 * if need be, carries the deed out and pauses. Deeds that aim at a control ask ControlPoint, which
 * favours kinds seldom tapped and leaves its point in lastPoint, where TapAgain finds it. The
 * choices come from the Random handed in, so one more or one fewer draw anywhere changes all that
 * follows in a run.
 */
#include "driver/monkey/Mischief.h"

#include <array>
#include <filesystem>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/draw/Camera.h"
#include "engine/input/TapArea.h"
#include "framework/settings/Constants.h"
#include "levels/map/regions/RegionsUI.h"

namespace {

using Kind = InputEvent::Kind;

/// Of up to so many controls that can be reached, the one tapped least is chosen.
constexpr int MOST_CONTROLS_COMPARED = 5;
constexpr int LONGEST_LURK_FRAMES = 240;
// Repeated entries weigh more: no pause at all comes up twice in ten draws.
constexpr std::array PAUSE_FRAMES{0, 0, 2, 6, 12, 20, 30, 45, 90, 200};
// In hours. The long jump is 9600 h, or 400 days, and the negative ones set the clock back.
constexpr std::array CLOCK_HOURS{0.1, 0.5, 3., 14., 24., 24., 49., 24. * 400, -0.2, -5., -30.};
// The last is the only one taller than it is wide.
const std::array WINDOWS{Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1024, 768), Vec2(640, 360), Vec2(900, 1400)};

/// Its path without numbers, so that all the levels count as one control.
std::string KindOf(const SceneObject& control) {
    // "Map/Level12" and "Map/Level7" would both become "Map/Level" and share one count.
    std::string path = control.Path();
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

}  // namespace

void Mischief::Make() {
    // The weights must add up to 1000, as the draw below goes up to 999 and the search has no
    // other end. To raise one, lower another.
    static constexpr std::pair<int, void (Mischief::*)()> DEEDS_PER_THOUSAND[] = {
        {440, &Mischief::Tap},         {80, &Mischief::DoubleTap},     {40, &Mischief::TapAnywhere},
        {50, &Mischief::TapAgain},     {80, &Mischief::TapInOneFrame}, {80, &Mischief::TapAboutQuickly},
        {50, &Mischief::Pounce},       {25, &Mischief::HoldDown},      {55, &Mischief::Drag},
        {10, &Mischief::TurnWheel},    {45, &Mischief::PressKey},      {5, &Mischief::Dawdle},
        {13, &Mischief::MoveClock},    {10, &Mischief::ResizeWindow},  {7, &Mischief::Restart},
        {10, &Mischief::ChooseRegion},
    };
    int draw = random.Range(0, 1000);
    const auto* deed = DEEDS_PER_THOUSAND;
    // Takes off the weights passed over until the rest falls within one. A draw of 530 leaves 90
    // after Tap and 10 after DoubleTap, which is below 40 and so means TapAnywhere.
    for (; draw >= deed->first; ++deed) draw -= deed->first;

    if (!game.IsRunning()) game.Start();
    (this->*deed->second)();
    Pause();
    // Asks again, since the deed or the pause may have ended the game.
    if (game.IsRunning()) game.GetEngine().Draw();
}

void Mischief::Pause() { game.Frames(random.Pick(PAUSE_FRAMES)); }

Vec2 Mischief::AnyPoint() {
    return {random.Range(0.f, game.options.window.x), random.Range(0.f, game.options.window.y)};
}

Vec2 Mischief::ControlPoint() {
    if (!game.IsRunning()) return lastPoint;
    std::vector<Ref<SceneObject>> controls = Sight::Controls();
    // Among kinds tapped equally often the first one met wins, so the shuffle is what settles
    // ties.
    random.Shuffle(controls);

    std::string chosen;
    // Compares 1 to 5 controls. With 1 the count of taps plays no part, so kinds tapped often
    // still get their turn.
    int toCompare = random.Range(0, MOST_CONTROLS_COMPARED) + 1;
    for (const Ref<SceneObject>& control : controls) {
        // Keeps a tenth of the width and height away from the edges of the control.
        const Vec2 share{random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)};
        const Vec2 place = control->GetComponent<TapArea>()->WorldRect().At(share);
        const Vec2 point = Screen::FromWorld(place);
        // Skips a control that is out of view at this point or has another on top of it. Such a
        // control does not use up toCompare.
        if (!Screen::View().Contains(place) || game.GetEngine().TargetAt(point) != control) continue;
        if (const std::string path = KindOf(*control); chosen.empty() || timesTapped[path] < timesTapped[chosen]) {
            chosen = path;
            lastPoint = point;
        }
        if (--toCompare == 0) break;
    }
    // If no control could be reached, chosen is empty and lastPoint is still the one from before,
    // so the deed goes there.
    ++timesTapped[chosen];
    Log::Info("monkey: frame {}: aims at {}", Time::Frame(), chosen);
    return lastPoint;
}

void Mischief::Tap() { game.Tap(ControlPoint()); }

void Mischief::DoubleTap() {
    game.Tap(ControlPoint());
    game.Frames(random.Range(0, 10));
    // Goes to the same point, even if the first tap has put something else there.
    TapAgain();
}

void Mischief::TapAnywhere() {
    lastPoint = AnyPoint();
    TapAgain();
}

void Mischief::TapAgain() {
    Log::Info("monkey: taps {:.0f} {:.0f}", lastPoint.x, lastPoint.y);
    game.Tap(lastPoint);
}

void Mischief::TapInOneFrame() {
    Log::Info("monkey: taps in one frame");
    for (int taps = random.Range(2, 5); taps > 0; --taps) {
        // No frame runs between these taps, so each target is chosen before the game has dealt
        // with any of them.
        const Vec2 point = ControlPoint();
        game.Post({Kind::POINTER_DOWN, point});
        game.Post({Kind::POINTER_UP, point});
    }
    game.Frames();
}

void Mischief::TapAboutQuickly() {
    for (int taps = random.Range(2, 8); taps > 0; --taps) {
        Tap();
        game.Frames(random.Range(0, 4));
    }
}

void Mischief::Pounce() {
    Log::Info("monkey: lies in wait");
    // The controls are captured as the lambda is made, so later frames are compared with the state
    // at the start of the wait.
    const auto hasChanged = [&, before = Sight::Controls()] {
        return !game.IsRunning() || Sight::Controls() != before;
    };
    // Gives up after 240 frames without a change, and taps all the same.
    for (int frame = 0; frame < LONGEST_LURK_FRAMES && !hasChanged(); ++frame) game.Frames();
    random.Range(0, 2) == 0 ? TapInOneFrame() : TapAboutQuickly();
}

void Mischief::Dawdle() { game.Wait(random.Range(10.f, 40.f)); }

void Mischief::HoldDown() {
    Log::Info("monkey: holds the press");
    const Vec2 point = ControlPoint();
    game.Post({Kind::POINTER_DOWN, point});
    Pause();
    // One time in three a key comes while the pointer is still down.
    if (random.Range(0, 3) == 0) PressKey();
    game.Post({Kind::POINTER_UP, point});
    game.Frames();
}

void Mischief::Drag() {
    Log::Info("monkey: drags");
    const Vec2 from = random.Range(0, 2) == 0 ? ControlPoint() : AnyPoint();
    const Vec2 to = AnyPoint();
    game.Drag(from, to, random.Range(0.f, 0.6f));
}

void Mischief::TurnWheel() {
    // The pointer has to move first, for the wheel event carries no point of its own.
    game.Post({Kind::POINTER_MOVE, ControlPoint()});
    game.Post({.kind = Kind::WHEEL, .wheel = random.Range(-8.f, 8.f)});
    game.Frames();
}

void Mischief::PressKey() {
    // Escape gets half of the draws and a small share of the others. Those leave out the key of
    // value 0.
    const Key key = random.Range(0, 2) == 0 ? Key::ESCAPE : static_cast<Key>(random.Range(1, KEY_COUNT));
    Log::Info("monkey: presses {}", key == Key::ESCAPE ? "escape" : fmt::format("key {}", static_cast<int>(key)));
    game.Key(key);
}

void Mischief::MoveClock() {
    const double hours = random.Pick(CLOCK_HOURS);
    Log::Info("monkey: moves the clock by {} h", hours);
    game.MoveClock(hours);
}

void Mischief::ResizeWindow() {
    game.options.window = random.Pick(WINDOWS);
    Log::Info("monkey: makes the window {}x{}", game.options.window.x, game.options.window.y);
    game.GetEngine().SetScreenSize(game.options.window);
    // The old point may lie outside the new window.
    lastPoint = AnyPoint();
}

void Mischief::ChooseRegion() {
    // Away from the map, or with the button covered, the deed turns into a plain tap.
    if (!game.CanTap("HUD/Regions")) return Tap();
    Log::Info("monkey: goes to the region list");
    game.Tap("HUD/Regions");
    game.Wait(random.Range(0.f, 2.f));
    std::vector<Ref<SceneObject>> cards = Sight::Controls();
    std::erase_if(cards, [](const Ref<SceneObject>& control) { return !control->GetComponent<RegionButton>(); });
    if (cards.empty()) return;
    const SceneObject& card = *cards[random.Range(0, static_cast<int>(cards.size()))];
    Log::Info("monkey: chooses region {}", card.GetComponent<RegionButton>()->regionIndex);
    // The card is drawn from all in the list, and one that cannot be reached gets no tap.
    if (const std::optional<Vec2> point = Sight::ReachOf(card)) game.Tap(*point);
}

void Mischief::Restart() {
    const bool kills = random.Range(0, 2) == 0;
    Log::Info("monkey: {} the game", kills ? "kills" : "quits");
    // The game has to be down before the clock and the packages are touched, so that the new
    // launch is the first to meet the change.
    kills ? game.Kill() : game.Quit();
    if (random.Range(0, 2) == 0) MoveClock();
    if (random.Range(0, 3) == 0) ForgetPackages();
    game.Start();
}

void Mischief::ForgetPackages() {
    Log::Info("monkey: throws the downloaded packages away");
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolderPath() / "AssetData", absent)) {
        const std::string id = entry.path().stem().string();
        std::filesystem::remove(entry.path(), absent);
        // The stored entry goes along with the file: for "a.zip" it is the one whose key ends in
        // "a".
        game.Stored().Delete(std::string(Constants::ASSET_BUNDLE) + id);
    }
    game.Stored().Commit();
}
