/*
 * Fills in one booster offer and sells it for gems. Enabling the offer runs `LoadShopItem`, which
 * looks up the booster's kind in a table, decides whether it is locked and dresses the widgets to
 * match. A purchase spends the gems first, then raises the count in the profile, then starts the
 * feedback. Subclasses supply the sprites and may change what happens when the gems fall short.
 */
#include "economy/shop/BoosterOffer.h"

#include <array>

#include "economy/currency/Gems.h"
#include "economy/shop/IapMessageBox.h"
#include "economy/shop/InGameShopPopUp.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pictures/IntTextLerp.h"
#include "framework/popups/RewardFeedbackView.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "play/boosters/BoostManager.h"

namespace {

/// Where the profile counts a kind of booster, and the level that unlocks it, if one does.
struct BoosterKind {
    // Pointers to members let one table serve all kinds: the profile and the booster manager are
    // looked up through their instances at each call, so the table itself can be a compile-time
    // constant.
    int (PlayerManager::*count)() const;
    void (PlayerManager::*setCount)(int);
    int BoostManager::*unlockLevel = nullptr;

    int Owned() const { return (*PlayerManager::instance.*count)(); }
    void SetOwned(int owned) const { (*PlayerManager::instance.*setCount)(owned); }
    bool IsLocked() const {
        // A null `unlockLevel` short-circuits to false, so kinds without one, such as
        // `SecondChance`, are never locked.
        return unlockLevel && BoostManager::instance->IsBoosterLocked(*BoostManager::instance.*unlockLevel);
    }
};

/// In the order of `BoosterShopItemsType`.
constexpr std::array KINDS{
    BoosterKind{&PlayerManager::Extra3Cust, &PlayerManager::SetExtra3Cust},
    BoosterKind{&PlayerManager::Extra30Seconds, &PlayerManager::SetExtra30Seconds},
    BoosterKind{&PlayerManager::Dazzlers, &PlayerManager::SetDazzlers, &BoostManager::modakLevel},
    BoosterKind{&PlayerManager::PriceDoubler, &PlayerManager::SetPriceDoubler, &BoostManager::priceDoublerLevel},
    BoosterKind{&PlayerManager::InstantCook, &PlayerManager::SetInstantCook, &BoostManager::instaCookLevel},
    BoosterKind{&PlayerManager::BurnProof, &PlayerManager::SetBurnProof, &BoostManager::burnProofLevel},
    BoosterKind{&PlayerManager::SecondChance, &PlayerManager::SetSecondChance},
};

// The enum value is the index: `DoubleCoin` is 3 and finds the `PriceDoubler` row. `at` throws for
// a value beyond the table.
const BoosterKind& KindOf(BoosterShopItemsType type) { return KINDS.at(static_cast<size_t>(type)); }

MainUI& Map() { return *UIManager::instance->mainUI; }

}  // namespace

void BoosterOfferSprites::Describe(Fields& fields) {
    REQUIRED_FIELDS(lockSprite, activeButtonSprite, activeGemSprite, deactiveButtonSprite, deactiveGemSprite);
}

void BoosterOffer::Describe(Fields& fields) {
    REQUIRED_FIELDS(boosterName, boosterDescription, itemQuantity, itemCostInDiamonds, boosterSprite);
    REQUIRED_FIELDS(boosterImage, lockImage, buyButtonImage, gemsImage, buyButton, intTextLerp);
    REQUIRED_FIELDS(boosterNameText, noOfBoosterToGive, noOfBoosterAvailableText);
    OPERATION(OnBoosterPurchase);
    OPERATION(OnInfo);
}

void BoosterOffer::LoadShopItem() {
    const BoosterKind& kind = KindOf(boosterShopItemType);
    boosterNameText->text = boosterName;
    isLocked = kind.IsLocked();
    // Returns before the owned count is written, as the locked look shows "0" whatever the profile
    // holds.
    if (isLocked) return SetAsLocked();
    noOfBoosterAvailableText->text = std::to_string(kind.Owned());
    SetAsUnlocked();
}

void BoosterOffer::SetAsLocked() {
    ShowLock(true);
    noOfBoosterAvailableText->text = "0";
}

void BoosterOffer::SetAsUnlocked() {
    ShowLock(false);
    noOfBoosterToGive->text = "X" + std::to_string(itemQuantity);
}

// Sets both looks in full, so an offer that was locked at an earlier enabling is completely
// restored once its level is reached.
void BoosterOffer::ShowLock(bool isShown) {
    const BoosterOfferSprites& sprites = Sprites();
    lockImage->sprite = sprites.lockSprite;
    lockImage->Object().SetActive(isShown);
    boosterImage->Object().SetActive(!isShown);
    noOfBoosterToGive->Object().SetActive(!isShown);
    buyButtonImage->sprite = isShown ? sprites.deactiveButtonSprite : sprites.activeButtonSprite;
    gemsImage->sprite = isShown ? sprites.deactiveGemSprite : sprites.activeGemSprite;
    buyButton->interactable = !isShown;
}

void BoosterOffer::OnBoosterPurchase() {
    SoundManager::Instance->PlayButtonSFX();
    // Nothing is credited unless the gems were spent. The handler for the shortage is virtual, so
    // a subclass can add to the message.
    if (!Gems::Spend(itemCostInDiamonds)) return OnTooFewGems();

    const BoosterKind& kind = KindOf(boosterShopItemType);
    // Read before the count is raised, because the animation needs the old value. With 4 owned and
    // a quantity of 3, the profile is set to 7 and the text runs from 4 to 7.
    const int ownedBefore = kind.Owned();
    kind.SetOwned(ownedBefore + itemQuantity);
    Map().rewardFeedbackView->AnimateInWithCount(boosterSprite, 0, itemQuantity, RewardFeedbackView::FLY_TO_SHOP);
    intTextLerp->AnimateSimpleText(noOfBoosterAvailableText, ownedBefore, kind.Owned());
}

void BoosterOffer::OnTooFewGems() {
    Map().inGameShopPopUpView->iapMessageBox->Show("You don't have enough gems to purchase boosters");
}

void BoosterOffer::OnInfo() {
    Map().inGameShopPopUpView->DisplayInfoPanel(boosterSprite, boosterName, boosterDescription);
}
