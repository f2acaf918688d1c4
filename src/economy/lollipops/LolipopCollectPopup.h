#pragma once

#include <vector>

#include "framework/time/Countdown.h"
#include "framework/views/BaseView.h"

class LayoutGroup;
class Text;

/// The lollipop machine: collects a ready load, counts down to the next, and sells more storage.
class LolipopCollectPopup final : public BaseView {
public:
    Ref<SceneObject> collectButton, timerButton, upgradeButton;
    Ref<Text> timerText, currentLolipopAmount, currentStorageAmount;
    Ref<SceneObject> nextUpgradeValues;
    Ref<Text> fromStorageText, toStorageText, upgradeCostText;
    Ref<SceneObject> maxUpgradeValue;
    Ref<Text> maxStorageText;
    /// The row of buttons, and its left padding, right padding and spacing once the upgrade button has gone.
    Ref<LayoutGroup> horizontalLayoutGroup;
    std::vector<int> horiZontalLayoutPadding{280, 280, 250};
    Ref<SceneObject> lollipopParticle;

    void OnCollectClick();
    void UpGradeStorageClick();
    void OnCloseClick();

    void SetButton();
    void SetTimerData();
    void SetPopupTextData();
    void SetPopupData();
    void SetMaxUpgrade(int index);
    void StartReGeneration(float second);

    void OnLolipopAmountChange();
    void OnTimerTickComplete();
    void OnStorageAmountChange() { SetPopupTextData(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Countdown countdown;
};
