#pragma once

#include "engine/core/Curve.h"
#include "engine/draw/Sprite.h"
#include "framework/time/Countdown.h"
#include "framework/views/BaseView.h"

class Button;
class Image;
class MuffinDataObject;
class PopUpInOutAnimation;
class Text;

/// Shows the wait for the next muffin and the upgrade level, and sells the next level for gems.
class MuffinUpgradePopUp final : public BaseView {
public:
    Ref<Text> muffinTimer;
    Ref<Image> progressFillerSprites;
    Curve curve;
    Ref<Button> muffinUpgradeButton;
    Ref<Image> upgradeButtonImage;
    Ref<Image> gemImage;
    Sprite enableButtonSprite;
    Sprite disableButtonSprite;
    Sprite enableGemSprite;
    Sprite disableGemSprite;
    Ref<SceneObject> fullyUpgradePanel;
    Ref<SceneObject> notFullyUpgradePanel;
    Ref<Text> fromUpgradeText;
    Ref<Text> toUpgradeText;
    Ref<Text> upgradeCostText;
    Ref<MuffinDataObject> muffinDataObject;
    Ref<PopUpInOutAnimation> popUpInOutAnimation;
    /// Where the level bar is filling to.
    float toValue = 0;

    /// Counts down to the next muffin; once it is ready the text stays as it is.
    void HandleMuffinTimer();
    void HandleMuffinUpgrade();
    /// As "2:5:9".
    void HandleTimeText(float remainingTime);
    void OnUpgradeButtonClicked();
    void OnOk();
    void OnClose();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { countdown.Stop(); }

private:
    static constexpr float FILL_SECONDS = 0.2f;

    Routine FillBar(float target);

    Countdown countdown;
    RoutineHandle filling;
};
