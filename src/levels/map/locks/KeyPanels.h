#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "levels/map/popups/MapPopup.h"

class Image;
class Text;

/// A popup that shows a picture of what keys will open, and how many of them are in.
class KeyPanel : public MapPopup {
public:
    static constexpr int LOCK_PICTURE = 0;
    static constexpr int GIFT_PICTURE = 1;

    Ref<Text> collectKeysText;
    Ref<Text> totalKeysToCollect;
    Ref<Image> picture;
    std::vector<Sprite> pictures;

    void SetData(int keys, int totalKeys, int index) { SetDataOnRestaurantClick(keys, totalKeys, pictures.at(index)); }
    void SetDataOnRestaurantClick(int keys, int totalKeys, const Sprite& restaurantUnlockSprite);
    void Describe(Fields& fields) override;
};

/// Keys are missing: offers to find the first level that still has one to give.
class FindPanel final : public KeyPanel {
public:
    void OnFindButtonClick();
    void Describe(Fields& fields) override;
};

/// Every key is in: offers to open the next segment.
class OpenPanel final : public KeyPanel {
public:
    void OnOpenClick();
    void Describe(Fields& fields) override;
};

/// The keys that the next region waits for. It has one picture for each region.
class WorldButtonPopup final : public KeyPanel {
public:
    void WorldPopUp(int collectedKeys, int totalKeys, int index) { SetData(collectedKeys, totalKeys, index); }
    void OnFindClick();
    void Describe(Fields& fields) override;
};
