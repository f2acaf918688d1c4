#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Drags the map's layers sideways, each at its own rate, and lets them glide on after a flick.
class ParallaxScrolling final : public Component {
public:
    /// From the farthest to the nearest; layer 2 carries the level path.
    std::vector<Ref<SceneObject>> layers;
    std::vector<float> minDragX;
    std::vector<float> maxDragX;
    float dragSpeed = 0.01f;
    /// The scroll point last applied: the x within the path layer that was brought to the middle of the screen.
    float pathPoint = 0;

    /// Restores a saved scroll point; one of 0 or less leaves the layers where they are.
    void SetCurrentScrollPosition(float currentPathPoint);
    /// Brings a scroll point as near to the middle of the screen as the map's ends allow.
    void BringIntoView(float point);
    void Movement(float deltaX);
    Routine PerformSwipeMotion(float time, float deltaX);

    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDisable() override { isDragging = false; }

private:
    bool IsPressOnMap() const;
    size_t MasterLayer() const { return layers.size() - 2; }
    bool IsMasterInside() const;
    float LayerX(size_t layer) const { return layers[layer]->LocalPosition().x; }
    void SetLayerX(size_t layer, float x);

    bool isDragging = false;
    float mousePositionXStart = 0;
    double swipeTime = 0;
};
