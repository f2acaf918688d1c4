#pragma once

#include <functional>
#include <string>

#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"

/// Walks through the game to look at it. Every sight is named, and handed to a camera.
class Tourist : public Driver {
public:
    using Camera = std::function<void(Driver&, const std::string& sight)>;

    Tourist(DriverOptions options, Camera camera);

    void Look(const std::string& sight);
    /// Looks so many times at something that moves.
    void Film(const std::string& sight, int pictures, float secondsApart);

    /// Taps a control as soon as it can be reached.
    void Press(std::string_view control);
    /// The same, and waits for the popup that this opens or closes.
    void Choose(std::string_view control);
    /// Chooses a control and looks at what comes.
    void Open(std::string_view control, const std::string& sight);
    /// Looks once a panel has come to rest with this control on it.
    void LookAt(std::string_view control, const std::string& sight);

    /// Launches, passes the start screen, and closes the level popup that greets a beginner.
    void EnterMap(const PreparedPlayer& player);
    /// Until the scene switch that has been asked for is over.
    void AwaitScene(int scene);

private:
    Camera camera;
};
