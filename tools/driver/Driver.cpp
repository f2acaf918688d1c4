/*
 * Launches the game inside the calling process and steps it frame by frame. Machine holds what
 * outlasts a launch, such as the settings and the data folder, and Launch holds what ends with it:
 * the game, its fixtures and its window. Every way of starting goes through LaunchWith, which
 * remembers how the first scene was loaded so that Restart can repeat it. Time passes only in
 * Frames, on which Wait and Await are built.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/Game.h"
#include "engine/content/Resources.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FolderSource.h"
#include "platform/files/Installation.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/SqliteSettings.h"
#include "platform/video/FontGlyphs.h"
#include "platform/video/OffscreenWindow.h"

/// What stays from one launch to the next.
struct Driver::Machine {
    // The order of the members matters here. The temporary folder is made while dataFolder is
    // being initialised, so it must be declared before it, and the settings need the finished
    // dataFolder for their file.
    explicit Machine(const std::filesystem::path& folder)
        : dataFolder(folder.empty() ? temporaryFolder.emplace().Path() : folder),
          settings(folder.empty() ? std::make_unique<MemorySettings>()
                                  : std::make_unique<SqliteSettings>(dataFolder.SettingsFile())) {}

    FolderSource resources{InstallationFolder() / "resources"};
    FolderSource fixtures{InstallationFolder() / "fixtures"};
    FontGlyphs glyphs{resources};
    std::optional<TemporaryFolder> temporaryFolder;
    DataFolder dataFolder;
    std::unique_ptr<Settings> settings;
};

struct Driver::Launch {
    Launch(Outside outside, Vec2 windowSize) : windowSize(windowSize), game(std::move(outside)) {}

    Vec2 windowSize;
    Game game;
    std::optional<Resources> fixtures;
    std::optional<OffscreenWindow> window;
};

// The log and the machine are set up once, so later changes to `verbose` or `dataFolder` in the
// options have no effect.
Driver::Driver(DriverOptions chosen)
    : options(std::move(chosen)), log(options.verbose), machine(std::make_unique<Machine>(options.dataFolder)) {}

// Defined here, where Machine and Launch are complete types. The launch is declared after the
// machine and so is destroyed first, while the resources and settings that the game points to
// still exist. The game is not told to quit.
Driver::~Driver() = default;

void Driver::Start() {
    LaunchWith([this] { GetEngine().Start(); });
}

void Driver::StartFixture(const std::string& path) {
    // The path is captured by value because the function is kept for later restarts. GetEngine and
    // Fixtures are called anew each time, and so belong to the launch of that moment.
    LaunchWith([this, path] { GetEngine().Start(Fixtures(), path); });
}

void Driver::StartScene(const std::string& path) {
    LaunchWith([this, path] { GetEngine().Start(Resources::Shipped(), path); });
}

void Driver::StartEmpty() {
    LaunchWith([] {});
}

// Takes the function by value, since Restart passes loadFirstScene itself, which is assigned
// below.
void Driver::LaunchWith(std::function<void()> loadScene) {
    // Closes any earlier game before the new one is built, so this driver never has two at once.
    Quit();
    Outside outside{.resources = &machine->resources,
                    .settings = machine->settings.get(),
                    .speaker = &speaker,
                    .glyphs = &machine->glyphs,
                    .calendar = &calendar,
                    .device = &device,
                    .dataFolder = DataFolderPath(),
                    .version = options.version,
                    .configuration = options.configuration,
                    .seed = options.seed,
                    .developer = options.developer};
    // Must be set before the engine is asked for, as GetEngine throws without a launch.
    launch = std::make_unique<Launch>(std::move(outside), options.window);
    GetEngine().SetScreenSize(options.window);
    // Stored before it is called, so a launch whose loading throws can still be repeated by
    // Restart.
    loadFirstScene = std::move(loadScene);
    loadFirstScene();
    Frames();
}

void Driver::Quit() {
    if (IsRunning()) GetEngine().Quit();
    Kill();
}

void Driver::Kill() { launch.reset(); }

// Before any launch there is nothing to repeat, so the game starts as usual.
void Driver::Restart() { loadFirstScene ? LaunchWith(loadFirstScene) : Start(); }

void Driver::KillAndRestart() {
    // With the game already gone, the Quit inside LaunchWith finds nothing to close, and the game
    // never gets its orderly end.
    Kill();
    Restart();
}

bool Driver::IsRunning() const { return launch != nullptr; }

void Driver::Frames(int count) {
    using Clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(FRAME_SECONDS));
    auto frameEnd = options.paced ? Clock::now() : Clock::time_point();
    for (int frame = 0; frame < count; ++frame) {
        if (options.paced) std::this_thread::sleep_until(frameEnd += frameLength);
        calendar.Tick();
        // The calendar goes on without a game, so waiting after a quit still passes time.
        if (!IsRunning()) continue;
        GetEngine().Frame(FRAME_SECONDS);
        // The callback must leave the game running, because the next line asks the engine again.
        if (afterFrame) afterFrame();
        // Acts on a quit request after the frame is complete. Any frames left in this call then
        // move only the calendar.
        if (GetEngine().IsQuitRequested()) Quit();
    }
}

// Rounds to whole frames, so less than half a frame runs none. At 60 frames a second, 0.25 seconds
// would be 15 frames.
void Driver::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME_SECONDS))); }

bool Driver::Await(const std::function<bool()>& condition, float timeoutSeconds) {
    // Tests before the first frame and after every one. With time for two frames it tests three
    // times, and with a timeout of zero once. The limit is in game time, not wall-clock time.
    for (long framesLeft = std::lround(timeoutSeconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Frames();
    }
    return true;
}

void Driver::MoveClock(double hours) {
    // Rounded to whole seconds: 1.5 hours adds 5400, and a negative number goes back.
    calendar.Set(calendar.Now() + std::chrono::seconds(std::llround(hours * 3600)));
}

Screenshot Driver::Picture() {
    machine->glyphs.Trim();
    const DrawList& picture = GetEngine().Draw();
    // Made for the first picture and kept until the launch ends, so a run without pictures never
    // opens a window.
    if (!launch->window) launch->window.emplace(launch->windowSize);
    return launch->window->Draw(picture);
}

size_t Driver::TextureBytes() const { return launch && launch->window ? launch->window->TextureBytes() : 0; }

Settings& Driver::Stored() { return *machine->settings; }

std::optional<int> Driver::StoredInt(const std::string& key) {
    const std::optional<SettingValue> value = Stored().Get(key);
    // A value of another kind counts as absent and is not converted.
    if (!value || !std::holds_alternative<std::int64_t>(*value)) return std::nullopt;
    return static_cast<int>(std::get<std::int64_t>(*value));
}

std::optional<std::string> Driver::StoredText(const std::string& key) {
    const std::optional<SettingValue> value = Stored().Get(key);
    if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(*value);
}

const std::filesystem::path& Driver::DataFolderPath() const { return machine->dataFolder.Path(); }

int Driver::TimesPlayed(std::string_view sound) const {
    const auto isHeard = [&](const RecordingSpeaker::Effect& effect) {
        // Effects played at zero volume are recorded but not counted. The speaker belongs to the
        // driver, so the count runs on through restarts.
        return effect.sound == sound && effect.volume > 0;
    };
    return static_cast<int>(std::ranges::count_if(speaker.effects, isHeard));
}

Engine& Driver::GetEngine() {
    if (!IsRunning()) throw DriverError("the game is not running");
    return launch->game.GetEngine();
}

Resources& Driver::Fixtures() {
    if (!IsRunning()) throw DriverError("the game is not running");
    // Built on first use and once for each launch, with the shipped resources behind it.
    if (!launch->fixtures) launch->fixtures.emplace(machine->fixtures, &Resources::Shipped());
    return *launch->fixtures;
}
