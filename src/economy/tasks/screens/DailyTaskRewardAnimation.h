#pragma once

#include "economy/Items.h"
#include "engine/draw/Sprite.h"
#include "levels/map/gifts/GiftReveal.h"

class Text;

/// Reveals the gift for a day's tasks, and credits it when it has flown to its counter.
class DailyTaskRewardAnimation final : public GiftReveal {
public:
    Ref<SceneObject> item;
    Ref<SceneObject> itemTrail;
    Ref<Image> rewardImage;
    Ref<Text> quantityText;

    void SetRewardData(Sprite sprite, Items rewardItem, int amount);
    void OnClose() override;

    void Describe(Fields& fields) override;

private:
    std::vector<Flight> Flights() const override { return {{item, itemTrail, itemDestination}}; }

    Ref<SceneObject> itemDestination;
    Items items = Items::COINS;
    int quantity = 0;
};
