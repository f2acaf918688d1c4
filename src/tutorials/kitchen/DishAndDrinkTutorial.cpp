#include "tutorials/kitchen/DishAndDrinkTutorial.h"

#include "play/kitchen/Dispenser.h"
#include "stations/batch/BatchDish.h"

void DishAndDrinkTutorial::SetRequiredReferences() {
    rawFood = InSlot<Container>(script.rawFood);
    tool = SafeToolIn(script.tools);
    drinkMachine = InSlot<Dispenser>(script.drinks);
    drink = FirstDrink();
    plate = PlateIn(script.plates);
    // Both are read before anybody sits, since each customer called leaves one seat fewer in the list.
    secondCustomerPos = Seat(script.secondSeat);
    firstCustomerPos = Seat(script.firstSeat);
}

void DishAndDrinkTutorial::LoadSteps() {
    const auto step = [this](const char* number) { return script.name + "Step" + number; };
    steps = {
        Say(step("One"), "<b>Welcome Chef! </b> \nLet's make \nZorel."),
        Tap(step("Two"), rawFood, [this] { rawFood->OnClickAction(); })
            .Calling(firstCustomerPos)
            .Saying(script.dishWanted),
        WaitWhileItCooks(step("Three"), tool, tool->cookTime),
        Lift(step("Four"), tool, [this] { tool->OnClicked(); }).For(firstCustomerPos),
        Serve(step("Five"), firstCustomerPos, plate, [this] { plate->OnClicked(); }),
        // The machine makes its drinks from the shift's start, and the customer is only now walking in: a tap before
        // both are ready would be refused.
        Serve(step("Six"), secondCustomerPos, drink, [this] { ServeDrink(); })
            .When(IsReady(drink))
            .Calling(secondCustomerPos)
            .Saying(script.drinkWanted),
        Hint(step("Seven"), rawFood),
    };
}

void DishAndDrinkTutorial::ServeDrink() const { drinkMachine->GiveDish(); }
