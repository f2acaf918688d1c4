#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "levels/map/popups/MapPopup.h"

class IapItemPurchaseGroup;
class IapMessageBox;
class Image;
class NoAdPurchase;
class Text;

/// The map's shop, with a tab each for boosters, gem packs and bundles.
class InGameShopPopUp final : public MapPopup {
public:
    enum Tab { BOOSTERS, GEMS, BUNDLES };

    /// The tab that it opens on.
    int defaltPanelIndex = BOOSTERS;
    Ref<SceneObject> boosterPanel, gemsPanel, bundlesPanel;
    Ref<Image> boosterTabImage, gemsTabImage, bundlesTabImage;
    Ref<SceneObject> boosterButtonActiveText, gemsButtonActiveText, bundlesButtonActiveText;
    Ref<SceneObject> boosterButtonDeactiveText, gemsButtonDeactiveText, bundlesButtonDeactiveText;
    Sprite activeTabSprite;
    Sprite deactiveTabSprite;

    Ref<SceneObject> infoPanel;
    Ref<Image> infoBoosteImage;
    Ref<Text> boosterInfoNameText;
    Ref<Text> boosterInfoDescriptionText;

    Ref<IapMessageBox> iapMessageBox;
    Ref<IapItemPurchaseGroup> iapGemsGroup;
    Ref<NoAdPurchase> noAdPurchaseItem;
    /// Stretched over its tab, from a pivot at the bottom left.
    Ref<SceneObject> boosterScrollView;
    /// How far the list's top right corner gives way to the no-ads row.
    Vec2 topPosition{0};

    void DisplayIAPShop(int panelIndex);
    /// An index that is no `Tab` closes all three.
    void OnPanelSelection(int index);
    void DisplayInfoPanel(Sprite boosterSprite, const std::string& boosterName, const std::string& boosterDescription);
    void CheckAndLoadNoAdPurchase();
    void OnIapGemsPurchaseSuccessFull(const std::string& productId) const;
    void OnIapGemsPurchaseFailed();
    void OnFreeGift() {}

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
