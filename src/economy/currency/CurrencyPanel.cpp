/*
 * Keeps the coin and gem counters in step with PlayerManager, whose primary currency is gems and
 * secondary is coins. Enabling the panel subscribes it to both change events and writes the
 * current amounts; later changes are counted up or down from the number on display. The map's
 * panel adds two operations that open the in-game shop on a matching tab.
 */
#include "economy/currency/CurrencyPanel.h"

#include "economy/shop/InGameShopPopUp.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/pictures/IntTextLerp.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"

REGISTER_COMPONENTS(ShopCurrencyPanel, CurrencyAndLifeHandlerView);

namespace {

void OpenShop(InGameShopPopUp::Tab tab) { UIManager::instance->mainUI->inGameShopPopUpView->DisplayIAPShop(tab); }

}  // namespace

void CurrencyPanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(coinsAmountText, gemsAmountText, textLerp);
}

void CurrencyPanel::OnEnable() {
    Listen(EventManager::onPrimaryCurrencyChanged, [this](int gems) { CountTo(gemsAmountText, gems); });
    Listen(EventManager::onSecondaryCurrencyChanged, [this](int coins) { CountTo(coinsAmountText, coins); });
    // Written outright to catch up with changes made while the panel was disabled. It also gives
    // CountTo a number to start from, since std::stoi throws on text that has none.
    CheckGems();
    CheckCoins();
}

void CurrencyPanel::CheckCoins() {
    coinsAmountText->text = std::to_string(PlayerManager::instance->SecondaryCurrency());
}

void CurrencyPanel::CheckGems() { gemsAmountText->text = std::to_string(PlayerManager::instance->PrimaryCurrency()); }

void CurrencyPanel::CountTo(Ref<Text> counter, int amount) {
    // Of two counts in one text the later ends last, so the counter always comes to rest on the newest amount.
    textLerp->AnimateSimpleText(counter, std::stoi(counter->text), amount);
}

void CurrencyAndLifeHandlerView::Describe(Fields& fields) {
    CurrencyPanel::Describe(fields);
    OPERATION(OnCoin);
    OPERATION(OnGems);
}

void CurrencyAndLifeHandlerView::OnCoin() { OpenShop(InGameShopPopUp::BOOSTERS); }

void CurrencyAndLifeHandlerView::OnGems() { OpenShop(InGameShopPopUp::GEMS); }
