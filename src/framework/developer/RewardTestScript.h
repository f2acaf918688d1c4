#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class RewardFeedbackView;

/// Plays the reward popup from the keyboard: T counts coins, Y counts gems, U shows a name and I closes it.
class RewardTestScript final : public Component {
public:
    Sprite targetSprte;
    /// The start and the end of the count.
    Vec2 fromToTo{0};
    std::string text;
    Ref<RewardFeedbackView> rewardFeedbackView;

    void Describe(Fields& fields) override;

protected:
    void Update() override;
};
