#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class GameOverPopUp_New;
class IAPItemPurchace;

/// A panel of gem packs. When it is enabled it shows their prices and asks for those that were paid for earlier.
class GemPackPanel : public Component {
public:
    std::vector<Ref<IAPItemPurchace>> iapItemPurchaseList;

    void LoadPriceOfItem();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    /// Does nothing for a product that is not listed here, or that another panel has credited.
    void Credit(const std::string& itemId);
};

/// The gem packs of the map.
class MiniIAPHandler final : public GemPackPanel {
public:
    /// Runs after every purchase that it hears of, its own or not.
    Event OnSuccessIapEvent;

    void OnIapSuccess(const std::string& itemId);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// The gem packs that cover an offer at the end of a shift, when the player cannot afford it.
class NotEnoughGemsPush final : public GemPackPanel {
public:
    Ref<GameOverPopUp_New> gameOverPopup_new;

    void OnIapSuccess(const std::string& itemId);
    void OnClose();

    void Describe(Fields& fields) override;
};

/// A list of gem packs that can hand one over with the reward popup. It does not listen to the store.
class IapItemPurchaseGroup final : public Component {
public:
    std::vector<Ref<IAPItemPurchace>> iapItemPurchaseList;

    void LoadPriceOfItem() {}
    void PerformSuccessfulPurchaseAnimation(const std::string& itemId);

    void Describe(Fields& fields) override;
};
