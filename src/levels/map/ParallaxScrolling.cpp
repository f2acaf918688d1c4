/*
 * Scrolls the map by moving each layer at its own rate within its own limits. Update turns a held
 * pointer into Movement calls and a quick release into a fading glide, while BringIntoView jumps
 * to a point. The second-last layer is the master: when it rests on a limit, other layers are held
 * back.
 */
#include "levels/map/ParallaxScrolling.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/input/Input.h"

REGISTER_COMPONENTS(ParallaxScrolling);

namespace {

constexpr size_t PATH_LAYER = 2;
constexpr float LONGEST_FLICK = 0.4f;
constexpr float GLIDE_TIME = 0.8f;

// Layer 0 moves at 0.1 and the path layer at 0.3.
float Rate(size_t layer) { return static_cast<float>(layer + 1) / 10; }

}  // namespace

void ParallaxScrolling::Describe(Fields& fields) { FIELDS(dragSpeed); }

void ParallaxScrolling::Update() {
    if (layers.empty()) return;
    const float pointerX = Input::PointerWorldPosition().x;
    if (Input::PointerWentDown()) {
        isDragging = IsPressOnMap();
        mousePositionXStart = pointerX;
        swipeTime = Time::Now();
    }
    if (!isDragging) return;

    const float deltaX = pointerX - mousePositionXStart;
    if (Input::PointerIsHeld()) {
        mousePositionXStart = pointerX;
        Movement(deltaX);
        return;
    }
    isDragging = false;
    if (Time::Now() - swipeTime < LONGEST_FLICK) StartRoutine(PerformSwipeMotion(GLIDE_TIME, deltaX / 3));
}

// A press on an object outside the path layer, such as a button laid over the map, must not drag
// it.
bool ParallaxScrolling::IsPressOnMap() const {
    const Ref<SceneObject> pressed = Input::PressedObject();
    return !pressed || pressed->IsWithin(*layers[PATH_LAYER]);
}

Routine ParallaxScrolling::PerformSwipeMotion(float time, float deltaX) {
    for (float progress = 0; progress < 1; progress += ShareOf(Time::Delta(), time)) {
        Movement(deltaX * (1 - progress));
        co_await NextFrame();
    }
}

void ParallaxScrolling::Movement(float deltaX) {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        // The master itself is exempt, or it could never leave a limit it had reached.
        if (layer != MasterLayer() && !IsMasterInside()) continue;
        const float x = LayerX(layer) + deltaX * dragSpeed * Rate(layer);
        SetLayerX(layer, std::clamp(x, minDragX[layer], maxDragX[layer]));
    }
}

void ParallaxScrolling::SetCurrentScrollPosition(float currentPathPoint) {
    if (currentPathPoint > 0) BringIntoView(currentPathPoint);
}

void ParallaxScrolling::BringIntoView(float point) {
    // A glide still running would pull the map away from the point.
    StopAllRoutines();
    pathPoint = std::clamp(point, -maxDragX[PATH_LAYER], -minDragX[PATH_LAYER]);
    // With the path layer at -30 and a point of 60, the shift is -(−30 + 60) / 0.3 = -100, which
    // moves that layer by -30 to -60 and centres the point.
    const float shift = -(LayerX(PATH_LAYER) + pathPoint) / Rate(PATH_LAYER);
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (layer <= MasterLayer() || IsMasterInside()) SetLayerX(layer, LayerX(layer) + shift * Rate(layer));
    }
}

bool ParallaxScrolling::IsMasterInside() const {
    const size_t master = MasterLayer();
    // Resting exactly on a limit counts as outside.
    return minDragX[master] < LayerX(master) && LayerX(master) < maxDragX[master];
}

void ParallaxScrolling::SetLayerX(size_t layer, float x) {
    layers[layer]->SetLocalPosition({x, layers[layer]->LocalPosition().y});
}
