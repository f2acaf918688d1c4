/*
 * Gives the opening lesson a single step, a message with the HUD's target picture highlighted; it
 * calls no customer.
 */
#include "engine/ui/Image.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "tutorials/shift/OpeningTutorial.h"

/// The first shift whose target is a number of dishes.
class DishTutorial final : public OpeningTutorial {
public:
    DishTutorial() : OpeningTutorial(0, 0) {}

    void LoadSteps() override {
        steps = {
            Say("DishStepOne", "Serve Dishes to complete  level").Highlighting(GetDishAndSpoonPosition()),
        };
    }

private:
    // Read while the steps are being built, so the HUD has to exist by then.
    static Target GetDishAndSpoonPosition() { return RestaurantUI::Current().gameView->targetImage; }
};

REGISTER_COMPONENTS(DishTutorial);
