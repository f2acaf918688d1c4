#pragma once

#include "levels/map/popups/MapPopup.h"

class Text;

/// Offers a player without lives all of them for gems, or one for a rewarded video.
class NoLifeAvailablePopUp final : public MapPopup {
public:
    int noOfGemsToRestoreLives = 50;
    Ref<Text> gemsCountText;

    /// Closes whether or not the gems suffice.
    void OnRestore();
    void OnWatchAd();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};
