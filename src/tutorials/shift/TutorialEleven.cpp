#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/hud/SpecialConstraintAnimation.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

/// Shows the food that broke the shift's special rule. Nothing requests it at present.
class TutorialEleven final : public Tutorial {
public:
    void LoadSteps() override {
        const Ref<SceneObject> foodItem = TutorialManager::instance->currentItem;
        const auto showRule = [foodItem] {
            RestaurantUI::Current().gameView->specialConstraintAnimation->Animate(foodItem->Position(),
                                                                                  TutorialManager::instance->message);
        };

        steps = {
            // The animation goes on to the failure by itself, and that stops the game's clock.
            Pause("T11StepOne", 3.5f, Clock::REAL).Highlighting(foodItem).First(showRule),
        };
    }
};

REGISTER_COMPONENTS(TutorialEleven);
