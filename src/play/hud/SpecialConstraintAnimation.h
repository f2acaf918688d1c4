#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Graphic;
class Text;

/// Shows the player what broke the special rule: its icon flies there and back while play is frozen.
class SpecialConstraintAnimation final : public Component {
public:
    /// The seconds of each flight.
    float speed = 0.5f;
    float waitTime = 1;
    Vec2 startScale{1};
    Vec2 endScale{1};
    Curve moveCurve;
    Curve scaleCurve;
    Gradient bgAlphaAnimation;
    Gradient textAlphaAnimation;
    Ref<Graphic> blackBG;
    Ref<SceneObject> highlightCircle;
    Ref<SceneObject> constaintIcon;
    Ref<Text> text;
    /// The height of the message above the break, in world units.
    float textOffset = 10;

    void Animate(Vec2 pos, const std::string& textMessage);
    void Describe(Fields& fields) override;

protected:
    void Awake() override { homePosition = constaintIcon->LocalPosition(); }

private:
    Routine Play();
    void ShowMessage(bool shown);
    void Apply(float progress);

    /// Local, so that it follows the HUD when the window changes.
    Vec2 homePosition{0};
    Vec2 endPos{0};
};
