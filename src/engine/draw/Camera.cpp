/*
 * Derives the visible part of the world from the window's size and the camera enabled last.
 */
#include "engine/draw/Camera.h"

#include <algorithm>

#include "engine/EngineParts.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Camera);

void Camera::Describe(Fields& fields) { FIELDS(orthographicSize); }

void Camera::OnEnable() { Engine::Parts::Current().camera = this; }

Vec2 Screen::Size() { return Engine::Parts::Current().screenSize; }

// The tighter side sets the scale: 2560 by 1080 gives min(1.33, 1) = 1, hence a canvas of 2560 by
// 1080.
Vec2 Screen::CanvasSize() { return Size() / std::min(Size().x / REFERENCE_SIZE.x, Size().y / REFERENCE_SIZE.y); }

Rect Screen::View() {
    const Camera* camera = Engine::Parts::Current().camera;
    const Vec2 least = CanvasSize() / PIXELS_PER_UNIT;
    if (!camera) return Rect::Around(Vec2(0), least);
    return Rect::Around(camera->Object().Position(), least * std::max(1.f, 2 * camera->orthographicSize / least.y));
}

Affine Screen::WorldToScreen() {
    const Rect view = View();
    const float pixels = Size().x / view.Size().x;
    // Y is flipped because screen points count downwards; the view's top left lands on (0, 0).
    return {{pixels, 0}, {0, -pixels}, Vec2(-view.min.x, view.max.y) * pixels};
}
