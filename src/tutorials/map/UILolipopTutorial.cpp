/*
 * Leads from the map's lollipop button to the collecting and the timer, with the closing of the
 * popup kept in spareSteps. The popup's targets are made before the first tap opens it, so the
 * popup must already exist when LoadSteps runs.
 */
#include "economy/lollipops/LolipopButton.h"
#include "economy/lollipops/LolipopCollectPopup.h"
#include "economy/lollipops/LolipopManager.h"
#include "economy/lollipops/LolipopUIManager.h"
#include "framework/roots/MainUI.h"
#include "tutorials/map/MapTutorial.h"

/// Opens the lollipop machine, collects its first load and says when the next is due.
class UILolipopTutorial final : public MapTutorial {
public:
    void LoadSteps() override {
        // The player may have found the machine, and emptied it, before this lesson.
        const auto isLoadReady = [] { return LolipopManager::Instance->IsLoadReady(); };
        // The collect step gets isLoadReady as a function, so it can ask about the load later; a
        // plain bool would keep the answer from when the steps were built.
        steps = {
            Tap("UILolipopStepOne", GetUILolipopButtonPosition(), OnLolipopButtonClick).WithArrow(Direction::DOWN),
            Tap("UILolipopStepTwo", GetCollectButtonPosition(), OnCollectButtonClick).OnlyIf(isLoadReady),
            Say("UILolipopStepThree", "come again after 3 hr to collect your lolipops")
                .Highlighting(Popup().timerButton),
        };
        spareSteps = {
            Tap("UILolipopStepFour", GetCloseButtonPosition(), OnCLose),
            Pause("UILolipopStepFive"),
        };
    }

private:
    static LolipopCollectPopup& Popup() { return *Map().lolipopUIManager->lolipopCollectPopup; }

    static Target GetUILolipopButtonPosition() { return LolipopManager::Instance->lolipopButton; }
    static Target GetCollectButtonPosition() { return Popup().collectButton; }
    // The name "Close" serves the target alone. The tap calls OnCloseClick directly and does not
    // depend on it.
    static Target GetCloseButtonPosition() { return Target::PartOf(Popup(), "Close"); }

    static void OnLolipopButtonClick() { LolipopManager::Instance->lolipopButton->OnUILolipopClick(); }
    static void OnCollectButtonClick() { Popup().OnCollectClick(); }
    static void OnCLose() { Popup().OnCloseClick(); }
};

REGISTER_COMPONENTS(UILolipopTutorial);
