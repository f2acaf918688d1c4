/*
 * Lays out the food in advance and has the player serve it in three taps, so that the combo is the
 * one thing to learn. The first step fills both plates and the cola row and calls both customers;
 * the next three serve one puri to the first customer, then a puri and a cola to the second.
 * ComboManager's canTimeDown is shared state: the lesson turns it off before the first dish and
 * back on when it explains the combo.
 */
#include "engine/ui/Image.h"
#include "play/customers/ComboManager.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/FoodManager.h"
#include "play/shift/GamePlayManager.h"
#include "stations/batch/BatchDish.h"
#include "stations/batch/BatchDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// Three dishes stand ready, and make a combo however slowly they are served.
class ComboTutorial final : public RecipeTutorial {
public:
    ComboTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        firstPuriServingPlate = PlateIn(6, 0);
        secondtPuriServingPlate = PlateIn(6, 1);
        colaDispenser = InSlot<BatchDispenser>(1);
        colaDish = colaDispenser->Dishes().at(0);
        firstCustomerPos = Seat(3);
        secondCustomerPos = Seat(2);
    }

    void LoadSteps() override {
        const auto first = GetCustomerHolderPosition();
        const auto second = GetSecondCustomerPosition();
        steps = {
            Say("ComboStepOne", "Let's learn how to create Combos!").First([=, this] {
                // The food is set out before anyone is called, so both customers find their dishes
                // waiting. The seats are captured by copy because the step runs this later, when
                // LoadSteps and its locals are gone.
                PrePlaceFoodItems();
                CallCustomerTo(first);
                CallCustomerTo(second);
            }),
            Serve("ComboStepTwo", first, GetFirstPuriServingPlatePosition(), [this] { ClickOnFisrtPuriPlate(); })
                .First([] { ComboManager::instance->canTimeDown = false; }),
            Serve("ComboStepThree", second, GetSecondPuriServingPlatePosition(), [this] { ClickOnSecondPuriPlate(); }),
            Serve("ComboStepFour", second, GetColaDishPosition(), [this] { ClickOnColaDispenser(); })
                .When(IsReady(colaDish)),
            Say("ComboStepFive", "Create combos by serving multiple dishes at once to earn more COINS! ")
                .For(second)
                .Highlighting(ComboManager::instance->comboProgressImage)
                .First([] { ComboManager::instance->canTimeDown = true; }),
        };
    }

private:
    static constexpr OrderItem PANI_PURI{1, 2};
    static constexpr OrderItem ONION_PANI_PURI{1, 4};
    /// The lesson pays as much as a fourth dish of this price.
    static constexpr int BONUS_COINS = 10;

    // GetDish's result is dereferenced at once, so FoodManager has to exist and know both dishes.
    // Calling OnCookingDone directly makes the cola ready without the wait for cooking.
    void PrePlaceFoodItems() const {
        firstPuriServingPlate->ServeOnPlate(*FoodManager::instance->GetDish(PANI_PURI));
        secondtPuriServingPlate->ServeOnPlate(*FoodManager::instance->GetDish(ONION_PANI_PURI));
        colaDispenser->OnCookingDone();
    }

    // One tap does two things: the machine gives out a cola, and the shift is told of 10 more
    // coins on top of what the cola earns.
    void ClickOnColaDispenser() const {
        colaDispenser->GiveDish();
        GamePlayManager::instance->OnDishServed(BONUS_COINS, 0);
    }

    Target GetFirstPuriServingPlatePosition() const { return firstPuriServingPlate; }
    Target GetSecondPuriServingPlatePosition() const { return secondtPuriServingPlate; }
    Target GetColaDishPosition() const { return colaDish; }
    const Ref<CustomerHolder>& GetCustomerHolderPosition() const { return firstCustomerPos; }
    const Ref<CustomerHolder>& GetSecondCustomerPosition() const { return secondCustomerPos; }

    void ClickOnFisrtPuriPlate() const { firstPuriServingPlate->OnClicked(); }
    void ClickOnSecondPuriPlate() const { secondtPuriServingPlate->OnClicked(); }

    Ref<ServingPlate> firstPuriServingPlate;
    Ref<ServingPlate> secondtPuriServingPlate;
    Ref<BatchDispenser> colaDispenser;
    Ref<BatchDish> colaDish;
    Ref<CustomerHolder> firstCustomerPos;
    Ref<CustomerHolder> secondCustomerPos;
};

REGISTER_COMPONENTS(ComboTutorial);
