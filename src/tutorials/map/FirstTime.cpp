#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "levels/map/popups/LevelPopUpView.h"
#include "tutorials/Tutorial.h"

/// A new player's first two taps: the first level on the map, and Play.
class FirstTime final : public Tutorial {
public:
    void LoadSteps() override {
        const Ref<LevelButtonNew> levelButton = LevelSelectionView::Current().levelButtons.at(0);
        const Ref<LevelPopUpView> levelPopUpView = UIManager::instance->mainUI->levelPopUpView;
        const auto openLevel = [levelButton] {
            MainUI::SetMapScrolling(true);
            levelButton->OnLevelButtonClicked();
        };

        steps = {
            Tap("T0StepOne", levelButton, openLevel).First([] { MainUI::SetMapScrolling(false); }),
            Tap("T0StepTwo", Target::PartOf(*levelPopUpView, "Play"),
                [levelPopUpView] { levelPopUpView->OnPlayButtonClicked(); }),
            Pause("T0StepThree"),
        };
    }
};

REGISTER_COMPONENTS(FirstTime);
