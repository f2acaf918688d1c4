#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Asks for the packages of a region's downloaded restaurants.
class RegionHandler final : public Component {
public:
    static inline Ref<RegionHandler> instance;
    static constexpr int NO_REGION = -1;

    /// The region to which the offline popup's Cancel returns.
    int lastRegionIndex = NO_REGION;

    void DownloadRegion(int regionIndex, int returnRegionIndex);
    /// Leaves the region to return to as it is.
    void RequestCurrentRegion() const;
    void DownloadNextRestaurant(int regionIndex, int restaurantIndex) const;
    void UnloadRegion(int regionIndex) const;
    std::vector<std::string> CurrentRegionsPackages() const;
    /// Acts after so many seconds of game time.
    static Routine Wait(float time, std::function<void()> action);

protected:
    void Awake() override { instance = this; }
};
