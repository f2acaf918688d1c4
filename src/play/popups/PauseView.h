#pragma once

#include "framework/views/BaseView.h"
#include "framework/views/OneChoice.h"

class PopUpInOutAnimation;

/// Holds the shift still, and asks before the player gives up a life by leaving it.
class PauseView final : public BaseView {
public:
    Ref<PopUpInOutAnimation> pausePanel;
    Ref<PopUpInOutAnimation> loseLifePanel;

    void OnContinue();
    void OnClose();
    void OnBackToMap();
    void OnLoseLifeOk();
    void OnLoseLifeClose();

    /// Shows or hides the overlay of a running tutorial.
    void CheckIfTutorial(bool shown);
    void OnInfiniteLife() { Leave(false); }
    void ShowLifeLosePanel() { ShowOnly(loseLifePanel); }
    void ShowPausePanel() { ShowOnly(pausePanel); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOnly(const Ref<PopUpInOutAnimation>& panel);
    void Leave(bool costsLife);

    /// Made while a panel animates out, so that no other control answers meanwhile.
    OneChoice answer;
};
