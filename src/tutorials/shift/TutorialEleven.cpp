#include "engine/core/Log.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/hud/SpecialConstraintAnimation.h"
#include "play/popups/GameOverPopUp_New.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

/// Shows the food that broke the shift's special rule, and then fails the shift. Nothing requests it at present.
class TutorialEleven final : public Tutorial {
public:
    void LoadSteps() override {
        const Ref<SceneObject> foodItem = TutorialManager::instance->currentItem;
        const auto showRule = [foodItem] {
            RestaurantUI::Current().gameView->specialConstraintAnimation->Animate(foodItem->Position(),
                                                                                  TutorialManager::instance->message);
        };

        steps = {
            Pause("T11StepOne", 3.5f).Highlighting(foodItem).First(showRule),
        };
    }

private:
    void OnTutorialOver() override {
        Log::Info("On tutorial Over");
        RestaurantUI::Current().gameOverPopUp->OnSpeciaConstraintFailFailHandle(
            GamePlayManager::instance->specialConstraint);
        Tutorial::OnTutorialOver();
    }
};

REGISTER_COMPONENTS(TutorialEleven);
