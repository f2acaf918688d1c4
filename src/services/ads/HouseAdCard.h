#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;

/// An advertisement of our own: a poster, a countdown and a close button. An interstitial goes by itself when its time
/// is up; a rewarded one then waits to be closed.
class HouseAdCard final : public Component {
public:
    float seconds = 5;
    std::vector<Ref<SceneObject>> posters;
    Ref<Text> countdown;
    Ref<Image> progress;
    /// For a rewarded card: what shows until the time is up, and what shows then.
    Ref<SceneObject> rewardPromise;
    Ref<SceneObject> rewardEarned;

    /// The posters take turns by `turn`.
    void Show(int turn, bool isRewarded, std::function<void(bool wasWatched)> whenClosed);
    void Close();

    void Describe(Fields& fields) override;

private:
    Routine CountDown(bool isRewarded);

    std::function<void(bool)> onClosed;
    bool wasWatched = false;
};
