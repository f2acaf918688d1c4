#pragma once

#include "app/Configuration.h"
#include "app/FramePacer.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FolderSource.h"
#include "platform/storage/SqliteSettings.h"
#include "platform/system/SystemCalendar.h"
#include "platform/video/FontGlyphs.h"
#include "platform/video/Window.h"

/// The game in a window, with the machine's clock, speakers and disk.
class Application {
public:
    /// Throws, with one line for the player, when the game cannot start. `settings` add to the configuration.
    explicit Application(const Options& options, const Configuration& settings = {});

    /// Plays until the player quits: the game from its start, or the scene of that resource path.
    void Run(const std::string& scene = "");

private:
    Outside OutsideFor(const Options& options);
    void FollowWindow();
    void Frame();

    Configuration configuration;
    FolderSource resources;
    DataFolder dataFolder;
    SqliteSettings settings;
    Window window;
    FontGlyphs glyphs;
    MixerSpeaker speaker;
    SystemCalendar calendar;
    Game game;
    FramePacer pacer;
    bool isPaused = false;
};
