#pragma once

#include "engine/scene/Component.h"

class IapMessageBox;
class LolipopCollectPopup;
class LolipopNowStoreaPopup;
class NotEnoughStoragePanel;

/// Holds the popups of the lollipop machine.
class LolipopUIManager final : public Component {
public:
    Ref<LolipopCollectPopup> lolipopCollectPopup;
    Ref<LolipopNowStoreaPopup> lolipopNowStoreaPopup;
    Ref<NotEnoughStoragePanel> notEnoughStoragePanel;
    Ref<IapMessageBox> iapMessageBox;

    void OnUILolipopClick();
    /// For the developer panel: deletes every stored setting, and leaves an empty machine with a load ready.
    void OnResetClick();

    void Describe(Fields& fields) override;
};
