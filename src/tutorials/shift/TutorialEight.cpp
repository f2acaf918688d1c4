#include "play/kitchen/CookingTool.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

/// The first burnt food, with the game standing still: a double tap throws it away.
class TutorialEight final : public Tutorial {
public:
    void SetRequiredReferences() override { cookingTool = TutorialManager::instance->currentCookingTool; }

    void LoadSteps() override {
        steps = {
            DoubleTap("T8StepOne", GetItemPosition(), [this] { OnItemDoubleClick(); })
                .WithArrow(Direction::UP)
                .Saying("Double tap to throw food in bin"),
            Pause("T8StepTwo").First([] { Time::SetScale(1); }),
        };
    }

private:
    /// It is the tool that takes the taps on its food.
    Target GetItemPosition() const { return cookingTool; }

    void OnItemDoubleClick() const {
        cookingTool->ThrowInToDustbin();
        cookingTool->ResetTool();
    }

    Ref<CookingTool> cookingTool;
};

REGISTER_COMPONENTS(TutorialEight);
