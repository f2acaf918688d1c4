#include "economy/happiness/DailyHappinessManager.h"
#include "economy/happiness/DailyHappinessPanel.h"
#include "economy/happiness/HappinessUIButton.h"
#include "economy/happiness/UITask.h"
#include "framework/roots/MainUI.h"
#include "tutorials/map/MapTutorial.h"

/// Opens the daily happiness tasks, shows what they pay and starts the first.
class HappinessTutorial final : public MapTutorial {
public:
    /// The panel lets the map move again when it closes.
    void SetRequiredReferences() override { MainUI::SetMapScrolling(false); }

    void LoadSteps() override {
        const Ref<HappinessUIButton> button = DailyHappinessManager::Instance->happinessUIButton;
        const std::vector<Ref<UITask>>& tasks = Map().dailyHappinessPanel->uiTasks;
        const Ref<UITask> task = tasks.front();
        const Target rewards = Target::PartOf(*task, "Reward").With(Target::PartOf(*tasks.back(), "Reward"));

        steps = {
            Say("HappinessStepOne", "We want you to be happy and have fun in life!"),
            Tap("HappinessStepTwo", button, [button] { button->OnHappinesButtonClick(); }).WithArrow(Direction::DOWN),
            Say("HappinessStepThree", "100 coins for each activity").Highlighting(rewards),
            // The player may have found the panel, and done that task, before this lesson.
            Tap("HappinessStepFour", task->readyButton, [task] { task->OnReadyButtonClicked(); })
                .WithArrow(Direction::DOWN)
                .OnlyIf([task] { return task->isReady; }),
            Pause("HappinessStepFive"),
        };
    }
};

REGISTER_COMPONENTS(HappinessTutorial);
