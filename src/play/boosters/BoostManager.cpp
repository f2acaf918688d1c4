/*
 * Keeps each level booster's picked flag, name, unlock level and owned count reachable through one
 * table, so the same code serves all three types. SetSelected sets a flag before the shift, and
 * OnLevelStarted then takes one of each picked booster from PlayerManager. It leaves the flags
 * set, so the boosters stay in force until the flags are cleared.
 */
#include "play/boosters/BoostManager.h"

#include "economy/tasks/DailyTaskManager.h"
#include "engine/content/Fields.h"
#include "framework/profile/PlayerManager.h"
#include "framework/settings/Constants.h"
#include "levels/LevelManager.h"

REGISTER_COMPONENTS(BoostManager);

namespace {

/// Where everything about one level booster is kept.
struct Booster {
    // Pointers to members, so the constant table can name a flag or count before the manager that
    // holds it exists.
    bool BoostManager::*isSelected;
    const char* name;
    int BoostManager::*unlockLevel;
    int (PlayerManager::*owned)() const;
    void (PlayerManager::*setOwned)(int);
};

/// In the order of `BoosterType`.
constexpr Booster BOOSTERS[] = {
    {&BoostManager::isInstantCook, Constants::INSTANT_COOK, &BoostManager::instaCookLevel, &PlayerManager::InstantCook,
     &PlayerManager::SetInstantCook},
    {&BoostManager::isPriceDoubler, Constants::PRICE_DOUBLER, &BoostManager::priceDoublerLevel,
     &PlayerManager::PriceDoubler, &PlayerManager::SetPriceDoubler},
    {&BoostManager::isBurnProof, Constants::BURN_PROOF, &BoostManager::burnProofLevel, &PlayerManager::BurnProof,
     &PlayerManager::SetBurnProof},
};

// The enum value is the index: BurnProof is 2 and reads the third entry. A new type needs its
// entry at the matching place.
const Booster& BoosterOf(BoosterType type) { return BOOSTERS[static_cast<int>(type)]; }

}  // namespace

void BoostManager::Describe(Fields& fields) {
    FIELDS(instaCookLevel, priceDoublerLevel, burnProofLevel, lolipopLevel, modakLevel);
}

bool BoostManager::IsBoosterLocked(int openLevelNo) const {
    // The sum is the overall level reached: for a booster of level 12, a sum of 11 is locked and
    // 12 is open.
    return LevelManager::instance->GetLastLevelNo() + LevelManager::instance->GetLevelNumberToAdd() < openLevelNo;
}

int BoostManager::UnlockLevelOf(BoosterType type) const { return this->*BoosterOf(type).unlockLevel; }

int BoostManager::OwnedCountOf(BoosterType type) { return (*PlayerManager::instance.*BoosterOf(type).owned)(); }

void BoostManager::SetSelected(BoosterType type, bool isSelected) { this->*BoosterOf(type).isSelected = isSelected; }

void BoostManager::OnLevelStarted() {
    PlayerManager& player = *PlayerManager::instance;
    std::vector<std::string> spent;
    std::vector<int> left;
    for (const BoosterType type : {BoosterType::InstantCook, BoosterType::BurnProof, BoosterType::DoubleCoin}) {
        const Booster& booster = BoosterOf(type);
        // A pick presumes at least one owned, which BoosterView checks before it selects.
        if (!(this->*booster.isSelected)) continue;
        (player.*booster.setOwned)(OwnedCountOf(type) - 1);
        DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::BOOSTERUSED, 1);
        spent.push_back(booster.name);
        // Read again after the spend, so 3 owned is reported as 2 left. Both lists grow together,
        // which keeps name and count paired.
        left.push_back(OwnedCountOf(type));
    }
    player.BoostUpdateAPI(spent, left);
}
