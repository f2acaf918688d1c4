#pragma once

#include "tutorials/kitchen/RecipeTutorial.h"

/// A lesson of the pani puri stall: a puri is fried, lifted, topped and served to the customer at the right.
class PuriTutorial : public RecipeTutorial {
public:
    void SetRequiredReferences() override;

protected:
    using RecipeTutorial::RecipeTutorial;

    /// The stall's slots.
    enum Slot { CURD, COLA, ONION, POMEGRANATE, PURI, FRYERS, PLATES, SPICY_WATER };

    Step TakePuri(std::string name) const;
    Step WaitForPuri(std::string name) const;
    Step LiftPuri(std::string name) const;
    Step AddSpicyWater(std::string name) const;
    Step AddCurd(std::string name) const;
    Step ServePuri(std::string name) const;

    Target GetPuriContainerPosition() const { return puriContainer; }
    Target GetPuriFryerPosition() const { return puriFryer; }
    Target GetPuriPlatePosition() const { return puriPlate; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }
    float GetCookingTime() const { return puriFryer->cookTime; }

    void ClickOnPuriContainer() const { puriContainer->OnClickAction(); }
    void ClickOnPuriFryer() const { puriFryer->OnClicked(); }
    void ClickOnPuriPlate() const { puriPlate->OnClicked(); }

    // A topping's slot is empty until its level, so these look it up when they are asked.

    static Target GetSpicyPaniContainerPosition() { return InSlot<Container>(SPICY_WATER); }
    static Target GetCurdContainerPosition() { return InSlot<Container>(CURD); }
    static void ClickOnSpicyWater() { InSlot<Container>(SPICY_WATER)->OnClickAction(); }
    static void ClickOnCurd() { InSlot<Container>(CURD)->OnClickAction(); }

    Ref<Container> puriContainer;
    Ref<CookingTool> puriFryer;
    Ref<ServingPlate> puriPlate;
    Ref<CustomerHolder> firstCustomerPos;
};
