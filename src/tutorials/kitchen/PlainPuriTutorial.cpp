/*
 * Extends the shared puri round with a second customer and a drink. The puri is taken, cooked,
 * lifted and served first; then a cola, which needs no cooking by the player, goes to the second
 * customer. The closing hint points back at the puri container.
 */
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "tutorials/kitchen/PuriTutorial.h"

/// The game's first shift: a puri for one customer and a cola for another.
class PlainPuriTutorial final : public PuriTutorial {
public:
    PlainPuriTutorial() : PuriTutorial(2, 2) {}

    void SetRequiredReferences() override {
        // The base goes first: the inherited puri steps rely on the references it looks up.
        PuriTutorial::SetRequiredReferences();
        colaDispenser = InSlot<BatchDispenser>(COLA);
        colaDish = colaDispenser->Dishes().at(0);
        secondCustomerPos = Seat(2);
    }

    void LoadSteps() override {
        steps = {
            Say("PlainPuriStepOne", "<b>Welcome Chef! </b> \nLet's make \nZorel."),
            TakePuri("PlainPuriStepTwo").Calling(firstCustomerPos).Saying("Customer wants a Puri. Let's get cooking!"),
            WaitForPuri("PlainPuriStepFour"),
            LiftPuri("PlainPuriStepFive"),
            ServePuri("PlainPuriStepSix"),
            Serve("PlainPuriStepSeven", secondCustomerPos, GetColaGlassPosition(), [this] { ClickOnColaDispenser(); })
                .When(IsReady(colaDish))
                .Calling(GetSecondCustomerHolderPosition())
                .Saying("Customer wants a cola."),
            Hint("PlainPuriStepEight", GetPuriContainerPosition()),
        };
        // Step three is kept here, which is why the numbers in the list above go from two to four.
        spareSteps = {
            TakePuri("PlainPuriStepThree").Saying("Tap on raw Zorel."),
            Hint("PlainPuriStepNine", GetPuriContainerPosition()),
            Hint("PlainPuriStepTen", GetPuriContainerPosition()),
        };
    }

private:
    Target GetColaGlassPosition() const { return colaDish; }
    const Ref<CustomerHolder>& GetSecondCustomerHolderPosition() const { return secondCustomerPos; }
    // The tap asks the machine for a dish, though the step points at the first glass in its row
    // and waits for that one.
    void ClickOnColaDispenser() const { colaDispenser->GiveDish(); }

    Ref<BatchDispenser> colaDispenser;
    Ref<BatchDish> colaDish;
    Ref<CustomerHolder> secondCustomerPos;
};

REGISTER_COMPONENTS(PlainPuriTutorial);
