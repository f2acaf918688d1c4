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
        const Ref<LolipopButton> lolipopButton = LolipopManager::Instance->lolipopButton;
        const Ref<LolipopCollectPopup> popup = Map().lolipopUIManager->lolipopCollectPopup;

        steps = {
            Tap("UILolipopStepOne", lolipopButton, [lolipopButton] { lolipopButton->OnUILolipopClick(); })
                .WithArrow(Direction::DOWN),
            // The player may have found the machine, and emptied it, before this lesson.
            Tap("UILolipopStepTwo", popup->collectButton, [popup] { popup->OnCollectClick(); }).OnlyIf([] {
                return LolipopManager::Instance->IsLoadReady();
            }),
            Say("UILolipopStepThree", "come again after 3 hr to collect your lolipops")
                .Highlighting(popup->timerButton),
        };
    }
};

REGISTER_COMPONENTS(UILolipopTutorial);
