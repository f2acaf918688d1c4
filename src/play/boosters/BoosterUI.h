#pragma once

#include "engine/scene/Component.h"

class Text;

/// The boosters on a shift's HUD: the lollipop and modak buttons with their counts, and the level boosters in force.
class BoosterUI final : public Component {
public:
    Ref<SceneObject> lolipopBooster;
    Ref<SceneObject> dazzlerBosoter;
    Ref<Text> lolipop;
    Ref<Text> DazzlerText;
    Ref<SceneObject> instantCookBoosterIcon;
    Ref<SceneObject> noBurnBoosterIcon;
    Ref<SceneObject> doubleCoinBoosterIcon;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void ShowCounts();
};
