#include "engine/core/Log.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/hud/SpecialConstraintAnimation.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

/// Shows the food that broke the shift's special rule. Nothing requests it at present.
class TutorialEleven final : public Tutorial {
public:
    void SetRequiredReferences() override { foodItem = TutorialManager::instance->currentItem; }

    void LoadSteps() override {
        steps = {
            // The animation goes on to the failure by itself, and that stops the game's clock.
            Pause("T11StepOne", 3.5f, Clock::REAL).Highlighting(GetFoodItemPosition()).First([this] { ShowRule(); }),
        };
    }

private:
    static GameView& Hud() { return *RestaurantUI::Current().gameView; }
    static Target GetSpecialConstraint() { return Hud().constraintPart; }
    Target GetFoodItemPosition() const { return foodItem; }

    void ShowRule() const {
        Hud().specialConstraintAnimation->Animate(foodItem->Position(), TutorialManager::instance->message);
    }

    void OnTutorialOver() override {
        Log::Info("On tutorial Over");
        Tutorial::OnTutorialOver();
    }

    Ref<SceneObject> foodItem;
};

REGISTER_COMPONENTS(TutorialEleven);
