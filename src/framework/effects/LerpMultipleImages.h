#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Image;

/// Sends images flying to an icon one after another, and then puts them back. All times are game seconds.
class LerpMultipleImages final : public Component {
public:
    std::vector<Ref<Image>> images;
    Ref<SceneObject> shopIcon;
    Curve animationCurve;
    Curve scaleCurve;
    Gradient iconGradient;
    Vec2 maximumScale{1};
    /// The time of one flight.
    float speed = 1;
    float waitTimeForEach = 0;
    float waitTimeForAnimation = 0;

    void PlayAnimation();

    void Describe(Fields& fields) override;

private:
    Routine FlyAll();
    Routine Fly(Ref<Image> image, Vec2 to);
    void PutBack();

    /// The images' local places, for as long as they are away from them.
    std::vector<Vec2> startPositions;
};
