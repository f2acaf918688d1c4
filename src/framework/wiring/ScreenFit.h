#pragma once

#include "engine/scene/Component.h"

/// Fits the camera on its object to the shape of the screen.
class CameraSetting final : public Component {
public:
    static inline Ref<CameraSetting> instance;

    /// Half the height that `HandleCameraResolution` shows at 16:9.
    float currentOrthoSize = 5;

    /// Lets a screen narrower than 16:9 show the layout's whole width.
    void SetupCamera();
    void HandleCameraResolution();
    /// Moves an object up or down onto the bottom edge of the screen.
    void HandleBottomPoint(Ref<SceneObject> bottomPoint);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    /// The shape of the layout.
    static constexpr float targetAspect = 16.f / 9;
};

/// Keeps its object at the top or bottom edge of what the camera shows, so that a border of the scenery (an awning, the
/// front of a counter) is as deep on every shape of screen. A screen taller than 16:9 shows more of what lies between.
class StickToViewEdge final : public Component {
public:
    bool isTop = true;
    /// World units from the edge to the object's origin, up being positive.
    float offset = 0;

    void Describe(Fields& fields) override;

protected:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

/// Keeps an element's place and size as shares of its parent, so that it stretches with it.
class AnchorSetUpdate final : public Component {
protected:
    void LateUpdate() override;
};

/// Lets the layout group on its object size its children.
class HorizontalHandler final : public Component {
protected:
    void Start() override;
};
