/*
 * Builds the platform parts, hands pointers to them to the game in an `Outside`, and turns the
 * engine's frames until the window closes or the engine asks to quit. Each turn takes in the
 * window's events first, and a frame is drawn only while the game is not paused.
 */
#include "app/Application.h"

#include <random>

#include "engine/content/Resources.h"
#include "platform/files/Installation.h"

namespace {

// An entry in `settings` wins over the same name from the file or the environment; other names
// keep their values.
Configuration Merged(Configuration configuration, const Configuration& settings) {
    for (const auto& [name, value] : settings) configuration[name] = value;
    return configuration;
}

}  // namespace

Application::Application(const Options& options, const Configuration& settings)
    : configuration(Merged(ReadConfiguration(options.configurationFile), settings)),
      resources(InstallationFolder() / "resources"),
      dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      settings(dataFolder.SettingsFile()),
      window(resources, options.window, options.fullScreen),
      glyphs(resources),
      speaker(resources),
      game(OutsideFor(options)) {}

// Takes the addresses of other members, so `game` must stay declared after them in the class:
// members are built in that order.
Outside Application::OutsideFor(const Options& options) {
    return {.resources = &resources,
            .settings = &settings,
            .speaker = &speaker,
            .glyphs = &glyphs,
            .calendar = &calendar,
            .device = &window,
            .dataFolder = dataFolder.Path(),
            .configuration = configuration,
            .seed = options.seed.value_or(std::random_device()()),
            .developer = options.developer};
}

void Application::Run(const std::string& scene) {
    Engine& engine = game.GetEngine();
    engine.SetScreenSize(window.Size());
    scene.empty() ? engine.Start() : engine.Start(Resources::Shipped(), scene);
    pacer.Restart();
    while (!window.IsClosed() && !engine.IsQuitRequested()) {
        FollowWindow();
        if (!isPaused) Frame();
    }
    engine.Quit();
}

void Application::FollowWindow() {
    for (const InputEvent& event : window.Poll()) game.GetEngine().Post(event);
    // The steps below run once for each change between away and back, not on every turn.
    if (window.IsAway() == isPaused) return;

    isPaused = window.IsAway();
    speaker.SetPaused(isPaused);
    Device::onPause.Raise(isPaused);
    settings.Commit();
    // Without this the whole time away would count as the length of the first frame after it.
    pacer.Restart();
}

void Application::Frame() {
    Engine& engine = game.GetEngine();
    speaker.Update();
    glyphs.Trim();
    engine.SetScreenSize(window.Size());
    engine.Frame(pacer.NextFrame(window.TargetFrameRate()), true);
    window.Show(engine.Picture());
}
