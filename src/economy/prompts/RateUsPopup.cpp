/*
 * Records that the player answered and, for five stars, opens the configured store page. Both
 * buttons go through `Answer`, which writes the preference only if the popup accepted the choice.
 */
#include "economy/prompts/RateUsPopup.h"

#include "engine/content/Fields.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(RateUsPopup);

void RateUsPopup::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    OPERATION(OnFiveStarClick);
    OPERATION(OnOneToFourClick);
}

void RateUsPopup::OnFiveStarClick() {
    if (!Answer()) return;
    const std::string storePage = Outside::Get().Configured("storeLink");
    // Without a configured link nothing opens, but the answer has been recorded by then.
    if (!storePage.empty()) Outside::Get().device->OpenLink(storePage);
}

bool RateUsPopup::Answer() {
    if (!CloseByChoice()) return false;
    DataManager::SetStringPrefData(Constants::RATEUS_CLICKED, "clicked");
    return true;
}
