/*
 * Leads from the map's happiness button into the daily panel, past the rewards and on to the first
 * task. SetRequiredReferences holds the map still for the lesson. LoadSteps makes its targets from
 * the panel before the tap that opens it, so the panel and its tasks must exist while it is still
 * closed.
 */
#include "economy/happiness/DailyHappinessManager.h"
#include "economy/happiness/DailyHappinessPanel.h"
#include "economy/happiness/HappinessUIButton.h"
#include "economy/happiness/TimerPanel.h"
#include "economy/happiness/UITask.h"
#include "framework/roots/MainUI.h"
#include "tutorials/map/MapTutorial.h"

/// Opens the daily happiness tasks, shows what they pay and starts the first.
class HappinessTutorial final : public MapTutorial {
public:
    /// The panel lets the map move again when it closes.
    void SetRequiredReferences() override { MainUI::SetMapScrolling(false); }

    void LoadSteps() override {
        steps = {
            Say("HappinessStepOne", "We want you to be happy and have fun in life!"),
            Tap("HappinessStepTwo", GetHappinessUIButton(), OnHappinessUIButtonClick).WithArrow(Direction::DOWN),
            Say("HappinessStepThree", "100 coins for each activity").Highlighting(GetCoinsPosition()),
            // The player may have found the panel, and done that task, before this lesson.
            Tap("HappinessStepFour", GetReadyButtonPosition(), OnReadyButtonClick)
                .WithArrow(Direction::DOWN)
                .OnlyIf([] { return FirstTask().isReady; }),
            Pause("HappinessStepFive"),
        };
        spareSteps = {
            Say("HappinessStepSix", "Do Happiness task and getRewards").Highlighting(GetTimerPanelPosition()),
        };
    }

private:
    static DailyHappinessPanel& Panel() { return *Map().dailyHappinessPanel; }
    // The list must not be empty, as front() on an empty one is undefined. The task is fetched
    // anew at each call, so the condition and the click both see whichever task is first at that
    // moment.
    static UITask& FirstTask() { return *Panel().uiTasks.front(); }
    static float GetTimeForTask() { return FirstTask().seconds; }

    // The button hangs on the manager and not on the panel, so the manager's Instance must be set
    // when the steps are built.
    static Target GetHappinessUIButton() { return DailyHappinessManager::Instance->happinessUIButton; }
    static Target GetReadyButtonPosition() { return FirstTask().readyButton; }
    static Target GetTimerPanelPosition() { return Panel().timerPanel; }
    // Joins the rewards of the first and the last task into one target. With a single task both
    // are the same part.
    static Target GetCoinsPosition() {
        return Target::PartOf(FirstTask(), "Reward").With(Target::PartOf(*Panel().uiTasks.back(), "Reward"));
    }

    static void OnHappinessUIButtonClick() {
        DailyHappinessManager::Instance->happinessUIButton->OnHappinesButtonClick();
    }
    static void OnReadyButtonClick() { FirstTask().OnReadyButtonClicked(); }
};

REGISTER_COMPONENTS(HappinessTutorial);
