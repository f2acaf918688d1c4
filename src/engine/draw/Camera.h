#pragma once

#include "engine/scene/Component.h"

/// The scene's orthographic camera. Without one, the view is that of a camera at the origin.
class Camera final : public Component {
public:
    /// Half the height shown, in world units. The screen shows more where it must, to hold the whole reference layout.
    float orthographicSize = 5.4f;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// The window, and the part of the world that it shows. Screen points are pixels from its top left.
namespace Screen {

constexpr Vec2 REFERENCE_SIZE{1920, 1080};

Vec2 Size();
/// In world units.
Rect View();
/// In reference pixels: at least 1920 by 1080, and more along one side unless the screen is 16:9.
Vec2 CanvasSize();
/// Screen pixels to a reference pixel.
inline float Scale() { return Size().x / CanvasSize().x; }
Affine WorldToScreen();
inline Vec2 ToWorld(Vec2 screenPoint) { return WorldToScreen().Inverse()(screenPoint); }
inline Vec2 FromWorld(Vec2 worldPoint) { return WorldToScreen()(worldPoint); }

}  // namespace Screen
