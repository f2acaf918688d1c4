#include "engine/ui/Image.h"
#include "play/customers/Customer.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "tutorials/shift/OpeningTutorial.h"

/// The first shift whose target is a number of likes. Its customer stays, and can still give one.
class LikeTutorial final : public OpeningTutorial {
public:
    LikeTutorial() : OpeningTutorial(1, 0) {}

    void LoadSteps() override {
        const auto likePos = RestaurantUI::Current().gameView->targetImage;
        firstCustomerPos = Seat(3);

        steps = {
            Say("LikeStepOne", "Collect 'Likes' from customers by serving their food quickly.")
                .First([this] { CallHappyCustomer(); })
                .Highlighting(likePos),
            Say("LikeStepTwo", "If a customer is served too slowly, NO 'Likes' for you!")
                .For(firstCustomerPos)
                .Highlighting(Target::Later([this] { return Target(firstCustomerPos->customer->likeImage); })),
        };
    }

private:
    void CallHappyCustomer() {
        CallCustomerTo(firstCustomerPos);
        firstCustomerPos->customer->ShowPatience(1);
        firstCustomerPos->customer->likeImage->Object().SetActive(true);
    }

    void OnTutorialOver() override {
        OpeningTutorial::OnTutorialOver();
        firstCustomerPos->customer->StartTimerOnTutorialOver();
        firstCustomerPos->customer->SetAsLikeable(true);
    }

    Ref<CustomerHolder> firstCustomerPos;
};

REGISTER_COMPONENTS(LikeTutorial);
