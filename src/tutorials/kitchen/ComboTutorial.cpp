#include "engine/ui/Image.h"
#include "play/customers/ComboManager.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/FoodManager.h"
#include "play/shift/GamePlayManager.h"
#include "stations/batch/BatchDispenser.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// Three dishes stand ready, and make a combo however slowly they are served.
class ComboTutorial final : public RecipeTutorial {
public:
    ComboTutorial() : RecipeTutorial(2, 2) {}

    void SetRequiredReferences() override {
        colaDispenser = InSlot<BatchDispenser>(1);
        firstPuriServingPlate = PlateIn(6, 0);
        secondtPuriServingPlate = PlateIn(6, 1);
    }

    void LoadSteps() override {
        const auto firstCustomerPos = Seat(3);
        const auto secondCustomerPos = Seat(2);

        steps = {
            Say("ComboStepOne", "Let's learn how to create Combos!").First([=, this] {
                PrePlaceFoodItems();
                CallCustomerTo(firstCustomerPos);
                CallCustomerTo(secondCustomerPos);
            }),
            Serve("ComboStepTwo", firstPuriServingPlate, firstCustomerPos).First([] {
                ComboManager::instance->canTimeDown = false;
            }),
            Serve("ComboStepThree", secondtPuriServingPlate, secondCustomerPos),
            Serve("ComboStepFour", colaDispenser, secondCustomerPos),
            Say("ComboStepFive", "Create combos by serving multiple dishes at once to earn more COINS! ")
                .For(secondCustomerPos)
                .Highlighting(ComboManager::instance->comboProgressImage)
                .First([] {
                    GamePlayManager::instance->OnDishServed(BONUS_COINS, 0);
                    ComboManager::instance->canTimeDown = true;
                }),
        };
    }

private:
    static constexpr OrderItem PANI_PURI{1, 2};
    static constexpr OrderItem ONION_PANI_PURI{1, 4};
    /// The lesson pays as much as a fourth dish of this price.
    static constexpr int BONUS_COINS = 10;

    void PrePlaceFoodItems() {
        firstPuriServingPlate->ServeOnPlate(*FoodManager::instance->GetDish(PANI_PURI));
        secondtPuriServingPlate->ServeOnPlate(*FoodManager::instance->GetDish(ONION_PANI_PURI));
        colaDispenser->OnCookingDone();
    }

    Ref<BatchDispenser> colaDispenser;
    Ref<ServingPlate> firstPuriServingPlate;
    Ref<ServingPlate> secondtPuriServingPlate;
};

REGISTER_COMPONENTS(ComboTutorial);
