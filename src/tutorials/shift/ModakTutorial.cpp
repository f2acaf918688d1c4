/*
 * Calls angry customers to seats 0, 1 and 2, then has the player tap one booster for all of them.
 * The modak of this lesson is the dazzler of the profile and the HUD, and the softy of the
 * message.
 */
#include "framework/profile/PlayerManager.h"
#include "play/boosters/BoosterUI.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "tutorials/shift/OpeningTutorial.h"

/// One modak refills the patience of three angry customers. They stay, for the player to serve.
class ModakTutorial final : public OpeningTutorial {
public:
    ModakTutorial() : OpeningTutorial(3, 0) {}

    // The tap in the second step needs one in stock, so an empty stock is raised to 1 and any
    // other is left alone.
    void SetRequiredReferences() override {
        if (PlayerManager::instance->Dazzlers() == 0) PlayerManager::instance->SetDazzlers(1);
    }

    void LoadSteps() override {
        const auto left = Seat(0);
        const auto middle = GetCustomerPosition();
        const auto right = Seat(2);
        // Built from the two outer seats alone, and so relies on the middle one lying between
        // them.
        const Target allThree = Target(left).With(right);

        steps = {
            Say("ModakStepOne", "Oh no customers are getting angry! We can't let go of any customer! ")
                .First(CallAngryCustomerTo(right))
                .First(CallAngryCustomerTo(middle))
                .First(CallAngryCustomerTo(left))
                .Highlighting(allThree),
            Tap("ModakStepTwo", GetModakPosition(), OnModakClick)
                .Highlighting(allThree)
                .WhenOrderShows(left)
                .WhenOrderShows(middle)
                .WhenOrderShows(right)
                .Saying("Lets use the softy to increase the customer timer"),
            Pause("ModakStepThree"),
        };
    }

private:
    static GameView& Hud() { return *RestaurantUI::Current().gameView; }
    static Ref<CustomerHolder> GetCustomerPosition() { return Seat(1); }
    static Target GetModakPosition() { return Hud().GetComponent<BoosterUI>()->dazzlerBosoter; }
    // Leaves the effect to the HUD's handler, so the lesson does not change any patience itself.
    static void OnModakClick() { Hud().OnDazzlerButtonClicked(); }
};

REGISTER_COMPONENTS(ModakTutorial);
