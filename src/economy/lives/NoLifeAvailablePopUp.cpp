/*
 * Gives lives in exchange for gems, or a single one after an advert or an extra-life event. Both
 * ways go through `AddEnergy`, whose events update the hearts, so nothing is redrawn here.
 */
#include "economy/lives/NoLifeAvailablePopUp.h"

#include "economy/currency/Gems.h"
#include "economy/lives/EnergyManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(NoLifeAvailablePopUp);

namespace {

/// The life is given even if the popup has gone by the time the reward comes.
void GiveOneLife(Ref<NoLifeAvailablePopUp> popup) {
    EnergyManager::Instance->AddEnergy(1);
    if (popup && popup->IsActiveAndEnabled()) popup->OnClose();
}

}  // namespace

void NoLifeAvailablePopUp::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    FIELDS(noOfGemsToRestoreLives);
    REQUIRED_FIELDS(gemsCountText);
    OPERATION(OnRestore);
    OPERATION(OnWatchAd);
}

void NoLifeAvailablePopUp::OnEnable() {
    Listen(EventManager::onExtraLife, [this] { GiveOneLife(this); });
    gemsCountText->text = "x " + std::to_string(noOfGemsToRestoreLives);
}

void NoLifeAvailablePopUp::OnRestore() {
    SoundManager::Instance->PlayButtonSFX();
    // The order matters: if the popup does not accept the choice no gems are spent, and if the
    // spending fails no lives are given.
    if (!CloseByChoice() || !Gems::Spend(noOfGemsToRestoreLives)) return;
    EnergyManager& lives = *EnergyManager::Instance;
    // Adding the whole maximum fills up from any count, because `AddEnergy` drops the surplus: 2 +
    // 5 becomes 5.
    lives.AddEnergy(lives.energyData->maxEnergyAmount);
}

void NoLifeAvailablePopUp::OnWatchAd() {
    if (choice.IsMade()) return;
    // The callback carries a reference that `GiveOneLife` tests, so it does not depend on the
    // popup still being there.
    AdsControl::instance->ShowAds([popup = Ref(this)] { GiveOneLife(popup); });
}
