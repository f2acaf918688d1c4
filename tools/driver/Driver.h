#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/LogRecorder.h"
#include "driver/VirtualOutside.h"
#include "engine/input/InputEvent.h"
#include "engine/outside/Settings.h"
#include "engine/scene/SceneObject.h"
#include "platform/video/Screenshot.h"

class Engine;
class Resources;

struct DriverOptions {
    /// Without one the settings are kept in memory, and files go to a temporary folder.
    std::filesystem::path dataFolder;
    std::map<std::string, std::string> configuration;
    /// The game's version, when it is to be another than this build's.
    std::string version;
    Vec2 window{1920, 1080};
    std::uint64_t seed = 1;
    bool developer = false;
    bool verbose = false;
    /// No frame takes less than its length of wall-clock time, so that servers elsewhere have time to answer before
    /// a request is given up as stalled.
    bool paced = false;
};

/// The driver was asked for what a player could not do, or waited in vain.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays the real game with the real content on a virtual clock, through pointer events and keys alone. Nothing is
/// drawn unless a picture is asked for. Only one driver's game runs at a time.
class Driver {
public:
    static constexpr float FRAME_SECONDS = 1.f / VirtualCalendar::FRAMES_PER_SECOND;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Read at every start, but for `dataFolder` and `verbose`.
    DriverOptions options;

    // Launching. The settings, the calendar and the data folder last from one launch to the next.

    /// Launches the game as a player does, and runs its first frame.
    void Start();
    /// Launches a scene of tests/content instead, by its resource path.
    void StartFixture(const std::string& path);
    /// Launches a scene of the shipped resources that the game itself never loads, by its resource path.
    void StartScene(const std::string& path);
    /// Launches with no scene, for objects that the caller creates.
    void StartEmpty();
    /// Closes the game as a player does.
    void Quit();
    /// Ends the game without warning.
    void Kill();
    /// Quits, if the game is running, and launches what was launched last.
    void Restart();
    void KillAndRestart();
    bool IsRunning() const;

    // Time

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Throws unless the condition holds within the time.
    void WaitUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);
    /// Until `CanTap(name)`.
    void WaitFor(std::string_view name, float timeoutSeconds = 30);
    /// Moves the calendar, forwards or back, and not the game's clocks.
    void MoveClock(double hours);
    /// Runs after every frame of the game, once its settings are committed.
    std::function<void()> afterFrame;

    // Input. Points are pixels from the top left. A press takes a frame, and its release another.

    void Tap(Vec2 point);
    void Tap(float x, float y) { Tap(Vec2(x, y)); }
    /// Taps where the object is on the screen, whatever lies over it.
    void Tap(const SceneObject& object) { Tap(PointOf(object)); }
    /// The same for what `Find(name)` finds.
    void Tap(std::string_view name) { Tap(Find(name)); }
    void TapWorld(Vec2 worldPoint);
    void DoubleTap(Vec2 point);
    void DoubleTap(const SceneObject& object) { DoubleTap(PointOf(object)); }
    void DoubleTap(std::string_view name) { DoubleTap(Find(name)); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    void Key(::Key key);
    /// Types into the text field that has the focus, in one frame. Throws when none has it.
    void Type(const std::string& text);
    /// Queues a single event for the next frame.
    void Post(const InputEvent& event);

    // Looking

    /// The visible object with that name ("Pause/Close" is a Close anywhere below a Pause) or else with that text; of
    /// several, the first that a press can reach. Throws when there is none.
    SceneObject& Find(std::string_view name);
    /// Whether an object of that name is on the screen, covered or not.
    bool IsVisible(std::string_view name);
    /// Whether a press can reach what `Find` would find.
    bool CanTap(std::string_view name);
    /// Where a tap on it would go. Throws when it is not on the screen.
    Vec2 PointOf(const SceneObject& object);
    /// Every visible text, from back to front.
    std::vector<std::string> Texts();
    /// Whether a visible text contains this.
    bool Shows(std::string_view text);
    /// The first visible text on or below the named object.
    std::string TextOf(std::string_view name);
    Screenshot Picture();
    void Shot(const std::filesystem::path& file) { Picture().Save(file); }
    /// What the pictures taken in this scene have put on the graphics card.
    size_t TextureBytes() const;

    // The world around the game, there before it starts and after it ends.

    Settings& Stored();
    /// What is stored under a key, if anything of that kind is.
    std::optional<int> StoredInt(const std::string& key);
    std::optional<std::string> StoredText(const std::string& key);
    const std::filesystem::path& DataFolderPath() const;
    /// How often an effect, by the name of its file in content/sound, has been played aloud.
    int TimesPlayed(std::string_view sound) const;

    LogRecorder log;
    VirtualCalendar calendar;
    RecordingSpeaker speaker;
    RecordingDevice device;

    /// Throws while the game is not running.
    Engine& GetEngine();
    /// The documents of tests/content, over the shipped ones.
    Resources& Fixtures();

private:
    struct Machine;
    struct Launch;

    void LaunchWith(std::function<void()> loadScene);
    Ref<SceneObject> Choose(std::string_view name);
    bool Await(const std::function<bool()>& condition, float timeoutSeconds);
    [[noreturn]] void Fail(const std::string& problem);

    std::unique_ptr<Machine> machine;
    std::unique_ptr<Launch> launch;
    std::function<void()> loadFirstScene;
};
