#pragma once

#include "framework/views/BaseView.h"

class AnimateScaleWithCurve;
class GameOverPopUp_New;
class IntTextLerp;
class Text;

/// Pays and records a won shift, counts its bonuses into one total, and offers the coins once more for a video.
/// GameSuccessPopup.cpp has the paying; GameSuccessPopupAnimations.cpp has the counting that follows.
class GameSuccessPopup final : public BaseView {
public:
    Ref<GameOverPopUp_New> gameOverPopup_new;
    Ref<SceneObject> objectKey;
    Ref<SceneObject> objectWatchAdButton;
    Ref<Text> successLevelNoText;
    Ref<Text> successCoinsText;
    Ref<Text> successGemsText;
    Ref<Text> successKeysText;
    Ref<Text> successComboCollectText;
    Ref<Text> successCoinBoostText;
    /// Each counts in the text on its own object: the total, the video's coins, the booster's, the combos'.
    Ref<IntTextLerp> downCoinCurrency;
    Ref<IntTextLerp> doubleCoinCurrency;
    Ref<IntTextLerp> coinBoosterCoins;
    Ref<IntTextLerp> comboText;
    Ref<SceneObject> doubleCoinsEffect;
    Ref<SceneObject> coinBoosterEffect;
    Ref<AnimateScaleWithCurve> adDoubleCoinBlueButton;
    Ref<AnimateScaleWithCurve> adDoubleCoinCoinObject;
    Ref<AnimateScaleWithCurve> coinBoosterCoinObject;
    Ref<AnimateScaleWithCurve> objectCoinScale;
    Ref<AnimateScaleWithCurve> doubleCoinsButtonParent;
    Ref<AnimateScaleWithCurve> comboTextScale;

    /// Writes the title, and the counts at nought, so that the letters can be made before the panel opens.
    void WriteAhead();
    /// Opens the panel and pays. Only the first call counts.
    void Show();
    void Load() { Show(); }
    void OnGreat();
    void OnDoubleCoinsButton();
    /// Pays and shows the gems of that shift of a level.
    void SetPrimaryCurrency(int subLevelIndex);

    /// The bonuses, as they are shown. The booster has no coins apart from the shift's own.
    int GetComboCoin() const { return comboAnimateValue; }
    int GetWatchAddCoin() const;
    int GetPriceBoosterCoin() const { return 0; }

    /// For the clips of the animator that the panels share. This panel keeps its own time, and `OnGreat` closes it.
    void EnablePopUpAnimation();
    void DisablePopUpAnimation();
    void OnInAnimationCompleted() {}
    void OnClose() {}

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void ShowKey();
    void ShowTitleAndGems();
    void ShowCoinLines();
    std::string Title(bool isExtraShift) const;
    void WriteCoinLines(int coins, int boosted, int combo);
    void TeachVideoIfDue();
    void OnDoubleCoins();

    // Each bonus appears, is counted into the total, and goes.
    Routine ShowBonuses();
    Routine ShowComboAdd();
    void AnimateComboAdd();
    void AnimateComboAddOut();
    Routine ShowCoinBoosterCoinsAnimation();
    void _ShowCoinBoosterCoinsAnimation();
    void OnCoinBoosterAnimationOver();
    void ShowDoubleCoinSidePopUp();
    Routine ShowDoubleCoinsAnimation();
    void _ShowDoubleCoinsAnimation();
    void OnDoubleCoinAnimationOver();
    void DeactivateDoubleCoinParent();
    void CountIntoTotal(int amount);

    int mainCoinAnimateValue = 0;
    int boostCoinAnimateValue = 0;
    int comboAnimateValue = 0;
    bool isKeyAvailable = false;
    bool isSuccess = false;
    bool areCoinsDoubled = false;
    RoutineHandle bonuses;
};
