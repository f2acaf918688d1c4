#pragma once

#include "engine/input/TapArea.h"

/// A window, its object's rectangle, on a larger child that is dragged, flicked or wheeled along one axis. A drag that
/// starts on a button inside it is no click. Put a `Mask` beside it.
class ScrollView final : public TapArea {
public:
    Ref<SceneObject> content;
    bool vertical = false;

    /// 0 shows the content's left or top end, 1 the other.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Brings an object of the content as near to the middle as the ends allow.
    void CentreOn(const SceneObject& item);

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Measures along the axis of scrolling, growing towards the content's far end.
    float Along(Vec2 vector) const { return vertical ? -vector.y : vector.x; }
    float Scrolled() const;
    float Range() const;
    void ScrollTo(float distance);
    void FollowPointer();

    bool isHeld = false;
    bool isDragged = false;
    float grabbedAt = 0;
    float velocity = 0;
};
