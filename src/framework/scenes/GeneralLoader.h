#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Image;
class Text;

/// The game server's word on the newest version of the game.
struct VersionResponse {
    std::string version;

    void Describe(Fields& fields);
};

/// Fills the start scene's bar and then gives way to the Play screen.
class GeneralLoader final : public Component {
public:
    Ref<Image> loadingFill;
    Ref<Text> loadingText;
    Ref<SceneObject> playView;
    Ref<SceneObject> updatePopUp;

    /// Lets the player in unless the game is older than the server's version. Without a response it loads again, up
    /// to three times.
    void OnVersionRecieved(const std::optional<VersionResponse>& response);
    /// Versions are compared as whole numbers without their dots; one that is no number asks for no update.
    static bool IsUpdateRequired(const std::string& current, const std::string& target);

    void Describe(Fields& fields) override;

protected:
    void Start() override { StartRoutine(Load()); }

private:
    Routine Load();
    void SetBar(int percent);
    void ActivatePlay();

    int numberOfTries = 0;
};
