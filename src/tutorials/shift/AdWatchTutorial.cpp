#include "play/hud/RestaurantUI.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/popups/GameSuccessPopup.h"
#include "tutorials/Tutorial.h"

/// Only points at the success panel's video button. Nothing requests it at present.
class AdWatchTutorial final : public Tutorial {
public:
    void LoadSteps() override {
        const auto gameSuccessPopup = RestaurantUI::Current().gameOverPopUp->gameSuccessPopup;

        steps = {
            Hint("AdWatchStepOne", gameSuccessPopup->objectWatchAdButton),
        };
    }
};

REGISTER_COMPONENTS(AdWatchTutorial);
