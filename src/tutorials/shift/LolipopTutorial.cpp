/*
 * Makes one customer angry, then has the player tap the lollipop booster once the order shows. All
 * three steps name the same seat, and the tap goes to the HUD's own handler, so the patience is
 * not touched here.
 */
#include "framework/profile/PlayerManager.h"
#include "play/boosters/BoosterUI.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "tutorials/shift/OpeningTutorial.h"

/// A lollipop refills an angry customer's patience. The customer stays, for the player to serve.
class LolipopTutorial final : public OpeningTutorial {
public:
    LolipopTutorial() : OpeningTutorial(1, 0) {}

    // Makes sure there is a lollipop for the second step to use. A player with none gets 1; one
    // with 3 keeps 3.
    void SetRequiredReferences() override {
        if (PlayerManager::instance->Lolipop() == 0) PlayerManager::instance->SetLolipop(1);
    }

    void LoadSteps() override {
        // Taken once, so that the customer is called to the very seat that the later steps name.
        const auto customerPosition = GetCustomerPosition();

        steps = {
            Say("LolipopStepOne", "Customer will get angry when timer is low! ")
                .First(CallAngryCustomerTo(customerPosition))
                .For(customerPosition),
            Tap("LolipopStepTwo", GetLolipopPosition(), OnLolipopClick)
                .For(customerPosition)
                .WhenOrderShows(customerPosition)
                .WithArrow(Direction::DOWN)
                .Saying("Give 'em a lollipop to increase their TIMER."),
            Pause("LolipopStepThree", 1).For(customerPosition),
        };
    }

private:
    static GameView& Hud() { return *RestaurantUI::Current().gameView; }
    static Ref<CustomerHolder> GetCustomerPosition() { return Seat(3); }
    static Target GetLolipopPosition() { return Hud().GetComponent<BoosterUI>()->lolipopBooster; }
    static void OnLolipopClick() { Hud().OnLolipopButtonClicked(); }
};

REGISTER_COMPONENTS(LolipopTutorial);
