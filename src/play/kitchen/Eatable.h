#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
class UpgradeData;

/// A dish or an ingredient. Those in play are pooled copies of a template, which carries the price and the pictures of
/// the player's upgrade level.
class Eatable : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// The price of the plain dish, or what an ingredient adds to it.
    int itemCost = 0;
    std::string name;
    int upgradeIndex = 0;
    Ref<UpgradeData> upgradeData;
    Sprite plateSprite;
    Sprite cookingSprite;
    Sprite onCookedSprite;
    Sprite burntSprite;
    /// One picture for each upgrade level.
    std::vector<Sprite> plateSprites;
    std::vector<Sprite> cookingSprites;
    std::vector<Sprite> onCookedSprites;
    std::vector<Sprite> burntSprites;

    /// Picks the pictures of that level, without showing any of them.
    virtual void SetUpgradeSprites(int index);
    virtual void SetCookingSprite();
    virtual void SetOnCookedSprite();
    virtual void SetBurntSprite();
    virtual void SetOnPlateSprite();
    /// Goes back to the pool.
    virtual void DeSpawnSelf() = 0;

    void Describe(Fields& fields) override;
};
