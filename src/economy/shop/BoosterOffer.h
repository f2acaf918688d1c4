/*
 * Declares the kinds of booster on sale, the sprites for the two looks of an offer, and the
 * abstract offer that joins them. A concrete offer provides `Sprites` and has its kind set before
 * it is enabled, since enabling it loads the item at once.
 */
#pragma once

#include <string>

#include "engine/content/EnumNames.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class IntTextLerp;
class Text;

// The values index the table of kinds in `BoosterOffer.cpp`, so a new kind needs its row there at
// the same position, and its name in the list below.
enum class BoosterShopItemsType {
    AddMoreCustomer,
    AddMoreTime,
    SoftyIceCreame,
    DoubleCoin,
    InstantCook,
    BurnProof,
    SecondChance,
};
ENUM_NAMES(BoosterShopItemsType, AddMoreCustomer, AddMoreTime, SoftyIceCreame, DoubleCoin, InstantCook, BurnProof,
           SecondChance)

/// What an offer looks like, locked and unlocked.
struct BoosterOfferSprites {
    Sprite lockSprite;
    Sprite activeButtonSprite;
    Sprite activeGemSprite;
    Sprite deactiveButtonSprite;
    Sprite deactiveGemSprite;

    void Describe(Fields& fields);
};

/// Sells so many boosters of one kind for gems, once the player has reached that kind's level.
class BoosterOffer : public Component {
public:
    BoosterShopItemsType boosterShopItemType = BoosterShopItemsType::AddMoreCustomer;
    std::string boosterName;
    std::string boosterDescription;
    int itemQuantity = 0;
    int itemCostInDiamonds = 0;
    Sprite boosterSprite;
    Ref<Image> boosterImage, lockImage, buyButtonImage, gemsImage;
    Ref<Text> boosterNameText, noOfBoosterToGive, noOfBoosterAvailableText;
    Ref<Button> buyButton;
    Ref<IntTextLerp> intTextLerp;
    // Refreshed by `LoadShopItem` only; `SetAsLocked` and `SetAsUnlocked` change the look without
    // touching it.
    bool isLocked = false;

    virtual void LoadShopItem();
    virtual void OnBoosterPurchase();
    void SetAsLocked();
    void SetAsUnlocked();
    void OnInfo();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { LoadShopItem(); }
    virtual const BoosterOfferSprites& Sprites() const = 0;
    virtual void OnTooFewGems();

private:
    void ShowLock(bool isShown);
};
