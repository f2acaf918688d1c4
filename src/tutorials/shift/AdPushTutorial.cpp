/*
 * Builds a two-step lesson on the success panel, in which the tap on the video button runs the
 * panel's own coin doubling.
 */
#include "framework/motion/AnimateScaleWithCurve.h"
#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/popups/GameSuccessPopup.h"
#include "tutorials/Tutorial.h"

/// Has the player double a won shift's coins by watching a video.
class AdPushTutorial final : public Tutorial {
public:
    void LoadSteps() override {
        const auto gameSuccessPopup = RestaurantUI::Current().gameOverPopUp->gameSuccessPopup;

        // The action copies `gameSuccessPopup`, as a reference to the local would dangle once
        // `LoadSteps` returns.
        steps = {
            Tap("AdStepOne", gameSuccessPopup->objectWatchAdButton, [=] { gameSuccessPopup->OnDoubleCoinsButton(); })
                .Highlighting(gameSuccessPopup->doubleCoinsButtonParent),
            Pause("AdStepTwo"),
        };
    }
};

REGISTER_COMPONENTS(AdPushTutorial);
