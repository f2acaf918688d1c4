/*
 * Sets up the booster part of the shift's HUD each time it is enabled. Which buttons and icons
 * show is decided once, in OnEnable, from the flags and unlock levels of BoostManager. The two
 * counts are also rewritten whenever an event reports a change.
 */
#include "play/boosters/BoosterUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/profile/PlayerManager.h"
#include "levels/LevelManager.h"
#include "play/boosters/BoostManager.h"

REGISTER_COMPONENTS(BoosterUI);

namespace {

constexpr int LOLLIPOP_LEVEL_INDEX = 11;
constexpr int MODAK_LEVEL_INDEX = 18;

/// In the first region a button shows only on the level that introduces it, until that has a won shift.
bool IsOffered(int unlockLevel, int introducingLevelIndex) {
    // The unlock level is an overall number, while the introducing index counts within a region
    // from 0. Outside region 0 only the lock matters.
    const LevelManager& levels = *LevelManager::instance;
    if (BoostManager::instance->IsBoosterLocked(unlockLevel)) return false;
    return levels.GetCurrentRegionIndex() != 0 || levels.GetCurrentLevelIndex() == introducingLevelIndex ||
           levels.GetSubLevelIndex(introducingLevelIndex) > 0;
}

}  // namespace

void BoosterUI::Describe(Fields& fields) {
    REQUIRED_FIELDS(lolipopBooster, dazzlerBosoter, lolipop, DazzlerText);
    REQUIRED_FIELDS(instantCookBoosterIcon, noBurnBoosterIcon, doubleCoinBoosterIcon);
}

void BoosterUI::OnEnable() {
    // Comes before the listeners because the events only tell of later changes.
    ShowCounts();
    Listen(EventManager::onLolipopAmountChange, [this] { ShowCounts(); });
    // The event's number is ignored; ShowCounts reads both totals from PlayerManager.
    Listen(EventManager::onDazzlersChanged, [this](int) { ShowCounts(); });

    const BoostManager& boosts = *BoostManager::instance;
    lolipopBooster->SetActive(IsOffered(boosts.lolipopLevel, LOLLIPOP_LEVEL_INDEX));
    // The modak's button and count carry the name Dazzler here, but modakLevel unlocks it.
    dazzlerBosoter->SetActive(IsOffered(boosts.modakLevel, MODAK_LEVEL_INDEX));
    instantCookBoosterIcon->SetActive(boosts.isInstantCook);
    noBurnBoosterIcon->SetActive(boosts.isBurnProof);
    doubleCoinBoosterIcon->SetActive(boosts.isPriceDoubler);
}

void BoosterUI::ShowCounts() {
    lolipop->text = std::to_string(PlayerManager::instance->Lolipop());
    DazzlerText->text = std::to_string(PlayerManager::instance->Dazzlers());
}
