#include "framework/motion/AnimateScaleWithCurve.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/popups/GameSuccessPopup.h"
#include "tutorials/Tutorial.h"

/// A lesson on the success panel's video button.
class AdTutorial : public Tutorial {
protected:
    static GameSuccessPopup& Panel() { return *RestaurantUI::Current().gameOverPopUp->gameSuccessPopup; }
    static Target GetAdButtonPosition() { return Panel().objectWatchAdButton; }
};

/// Has the player double a won shift's coins by watching a video.
class AdPushTutorial final : public AdTutorial {
    void LoadSteps() override {
        steps = {
            Tap("AdStepOne", GetAdButtonPosition(), OnAdButtonClick).Highlighting(Panel().doubleCoinsButtonParent),
            Pause("AdStepTwo"),
        };
    }

    static void OnAdButtonClick() { Panel().OnDoubleCoinsButton(); }
};

/// Only points at the button. Nothing requests it at present.
class AdWatchTutorial final : public AdTutorial {
    void LoadSteps() override { steps = {Hint("AdWatchStepOne", GetAdButtonPosition())}; }
};

REGISTER_COMPONENTS(AdPushTutorial, AdWatchTutorial);
