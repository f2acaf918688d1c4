/*
 * Fetches the puri stall's container, fryer, plate and seat, and makes the steps of a puri lesson
 * out of them. SetRequiredReferences must run before a step is made, as the steps read the stored
 * references and the fryer's cook time while they are built.
 */
#include "tutorials/kitchen/PuriTutorial.h"

void PuriTutorial::SetRequiredReferences() {
    puriContainer = InSlot<Container>(PURI);
    puriFryer = SafeToolIn(FRYERS);
    puriPlate = PlateIn(PLATES);
    // Null while CheckKitchen runs this method, so the set-up must not follow it.
    firstCustomerPos = Seat(3);
}

Step PuriTutorial::TakePuri(std::string name) const {
    return Tap(std::move(name), GetPuriContainerPosition(), [this] { ClickOnPuriContainer(); })
        .For(GetFirstCustomerHolderPosition());
}

Step PuriTutorial::WaitForPuri(std::string name) const {
    return WaitWhileItCooks(std::move(name), puriFryer, GetCookingTime());
}

Step PuriTutorial::LiftPuri(std::string name) const {
    return Lift(std::move(name), GetPuriFryerPosition(), [this] { ClickOnPuriFryer(); }).For(firstCustomerPos);
}

Step PuriTutorial::AddSpicyWater(std::string name) const {
    // The slot is looked up for the target as the step is built and again at the tap, so the
    // topping must already be in its slot here.
    return Tap(std::move(name), GetSpicyPaniContainerPosition(), ClickOnSpicyWater).For(firstCustomerPos);
}

Step PuriTutorial::AddCurd(std::string name) const {
    return Tap(std::move(name), GetCurdContainerPosition(), ClickOnCurd).For(firstCustomerPos);
}

Step PuriTutorial::ServePuri(std::string name) const {
    return Serve(std::move(name), firstCustomerPos, GetPuriPlatePosition(), [this] { ClickOnPuriPlate(); });
}
