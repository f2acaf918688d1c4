#pragma once

#include <functional>

#include "framework/views/BaseView.h"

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
    /// Animates a panel out; until the next one shows, no control answers.
    void Dismiss(const Ref<PopUpInOutAnimation>& panel, std::function<void()> followUp);
    void Leave(bool costsLife);

    bool isAnswered = false;
};
