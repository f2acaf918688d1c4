#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Flips its lid whenever food is thrown away.
class Dustbin final : public Component {
public:
    /// Its first clip is the reaction.
    Ref<Animator> myAnimation;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void EventManager_OnFoodToDustbin();
};
