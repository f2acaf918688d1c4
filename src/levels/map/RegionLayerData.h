#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class NewWorld;
class UpgradeButton;

/// The points of a region's path, on which the level buttons, locks and gift boxes stand.
class PathHolder final : public Component {
public:
    /// The holder's own object, and then the points in order.
    std::vector<Ref<SceneObject>> pathPoints;

    int PointCount() const { return static_cast<int>(pathPoints.size()) - 1; }
    SceneObject& PointOfLevel(int levelIndex) const { return *pathPoints.at(levelIndex + 1); }
    void Describe(Fields& fields) override;
};

/// The root of a region's map template.
class RegionLayerData final : public Component {
public:
    std::vector<Ref<SceneObject>> layers;
    /// The bounds of each layer.
    std::vector<float> minDragX;
    std::vector<float> maxDragX;
    /// One of each for every restaurant.
    std::vector<Ref<UpgradeButton>> upgradeButtons;
    std::vector<Sprite> unLockRestaurantImages;
    Ref<PathHolder> pathHolder;
    /// The last region has none.
    Ref<NewWorld> newWorld;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};
