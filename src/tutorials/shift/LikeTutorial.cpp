/*
 * Calls one customer in the first step and uses the same customer in the second and after the
 * lesson. The seat in `firstCustomerPos` links these, so `SetRequiredReferences` has to run before
 * `LoadSteps`, which copies it into a step.
 */
#include "engine/ui/Image.h"
#include "play/customers/Customer.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "tutorials/shift/OpeningTutorial.h"

/// The first shift whose target is a number of likes. Its customer stays, and can still give one.
class LikeTutorial final : public OpeningTutorial {
public:
    LikeTutorial() : OpeningTutorial(1, 0) {}

    void SetRequiredReferences() override { firstCustomerPos = Seat(3); }

    void LoadSteps() override {
        steps = {
            Say("LikeStepOne", "Collect 'Likes' from customers by serving their food quickly.")
                .First([this] { CallHappyCustomer(); })
                .Highlighting(GetLikePosition()),
            Say("LikeStepTwo", "If a customer is served too slowly, NO 'Likes' for you!")
                .For(firstCustomerPos)
                .Highlighting(Target::Later([this] { return GetLikeImageCustomerHolder(); })),
        };
    }

private:
    static Target GetLikePosition() { return RestaurantUI::Current().gameView->targetImage; }
    // Wrapped in `Target::Later` by the caller, because the seat's customer is called only when
    // the first step begins.
    Target GetLikeImageCustomerHolder() const { return firstCustomerPos->customer->likeImage; }

    void CallHappyCustomer() {
        // Has to come first: the lines below reach the customer through the seat.
        CallCustomerTo(firstCustomerPos);
        firstCustomerPos->customer->ShowPatience(1);
        firstCustomerPos->customer->likeImage->Object().SetActive(true);
    }

    // Relies on the customer from the first step still being in the seat, as nothing here checks
    // for one.
    void OnTutorialOver() override {
        OpeningTutorial::OnTutorialOver();
        firstCustomerPos->customer->StartTimerOnTutorialOver();
        firstCustomerPos->customer->SetAsLikeable(true);
    }

    Ref<CustomerHolder> firstCustomerPos;
};

REGISTER_COMPONENTS(LikeTutorial);
