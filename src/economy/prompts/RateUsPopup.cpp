#include "economy/prompts/RateUsPopup.h"

#include "engine/content/Fields.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "framework/settings/Constants.h"
#include "framework/settings/DataManager.h"

REGISTER_COMPONENTS(RateUsPopup);

void RateUsPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnFiveStarClick);
    OPERATION(OnOneToFourClick);
    OPERATION(OnClose);
}

void RateUsPopup::OnFiveStarClick() {
    if (!Answer()) return;
    const std::string storePage = Outside::Get().Configured("storeLink");
    if (!storePage.empty()) Outside::Get().device->OpenLink(storePage);
}

bool RateUsPopup::Answer() {
    if (choice.IsMade()) return false;
    DataManager::SetStringPrefData(Constants::RATEUS_CLICKED, "clicked");
    OnClose();
    return true;
}

void RateUsPopup::OnClose() {
    if (choice.Make(*this)) ClosePopup();
}
