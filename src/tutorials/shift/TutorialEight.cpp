#include "play/kitchen/CookingTool.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

/// The first burnt food, with the game standing still: a double tap throws it away.
class TutorialEight final : public Tutorial {
public:
    void LoadSteps() override {
        const Ref<CookingTool> cookingTool = TutorialManager::instance->currentCookingTool;
        const auto throwAway = [cookingTool] {
            cookingTool->ThrowInToDustbin();
            cookingTool->ResetTool();
        };

        steps = {
            DoubleTap("T8StepOne", cookingTool, throwAway)
                .WithArrow(Direction::UP)
                .Saying("Double tap to throw food in bin"),
            Pause("T8StepTwo").First([] { Time::SetScale(1); }),
        };
    }
};

REGISTER_COMPONENTS(TutorialEight);
