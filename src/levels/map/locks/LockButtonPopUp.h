#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class FindPanel;
class OpenPanel;
class RegionLayerData;

/// Holds the two key panels, and answers for a restaurant that is not open yet.
class LockButtonPopUp final : public Component {
public:
    Ref<OpenPanel> openPanel;
    Ref<FindPanel> findPanel;
    std::vector<Sprite> restaurantImages;

    /// That of the open map.
    static LockButtonPopUp& Current();

    void SetCurrentRegionData(const RegionLayerData& regionLayerData);
    /// Shows the keys that the closed restaurant waits for, or the gift that stands before it.
    void SetRestaurantKeyData(int index);
    void Describe(Fields& fields) override;
};
