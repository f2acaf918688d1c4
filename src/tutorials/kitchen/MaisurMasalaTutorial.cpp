/*
 * Teaches a dish that needs two tools one after the other. The dosa is cooked and lifted on to its
 * plate, then a tap on the kadai starts the masala aloo, which ends up on the side plates of its
 * container; a tap on that container tops the dosa, and the plate is served. SetRequiredReferences
 * must find all of these first, because LoadSteps reads both cook times while it builds the list.
 */
#include <algorithm>

#include "stations/masalaaloo/MasalaAloo.h"
#include "tutorials/kitchen/RecipeTutorial.h"

/// The cafe's masala dosa: a dosa on its plate, masala aloo from the kadai on top, for one customer.
class MaisurMasalaTutorial final : public RecipeTutorial {
public:
    MaisurMasalaTutorial() : RecipeTutorial(1, 1) {}

    void SetRequiredReferences() override {
        dosaBatterContainer = InSlot<Container>(1);
        dosaMaker = SafeToolIn(3);
        dosaPlate = PlateIn(5);
        masalaAlooContainer = InSlot<MasalaAlooContainer>(9);
        // The kadai never burns, so it is left as it is.
        masalaAlooMaker = ToolIn(8).As<MasalaAlooMaker>();
        // The cast comes back empty when slot 8 holds some other tool, and this reports the slot
        // and the type that was expected there.
        if (!masalaAlooMaker) MissingInSlot(8, typeid(MasalaAlooMaker));
        firstCustomerPos = Seat(3);
    }

    // The kadai has no raw-food tap of its own: step four clicks the tool itself. By then the dosa
    // is already on its plate, so the aloo of step six has something to go on.
    void LoadSteps() override {
        const auto& seat = GetFirstCustomerHolderPosition();
        steps = {
            Tap("MaisurMasalaStepOne", GetDosaBatterPosition(), [this] { OnDosaBatterClick(); })
                .Calling(seat)
                .Saying("Customer wants a dosa with maisur masala. Let's get cooking!"),
            WaitWhileItCooks("MaisurMasalStepTwo", dosaMaker, GetDosaCookingTime()),
            Lift("MaisurMasalaStepThree", GetDosaMakerPosition(), [this] { OnDosaMakerClick(); }).For(seat),
            Tap("MaisurMasalaStepFour", GetMasalaAlooMakerPosition(), [this] { OnMaisurMasalMakerClick(); }).For(seat),
            WaitWhileItCooks("MaisurMasalaStepFive", masalaAlooMaker, GetMasalaAlooMakerCookingTime()),
            // The wait can end in the frame before the kadai fills its side plates.
            Tap("MaisurMasalaStepSix", GetMasalaAlooContainerPosition(), [this] { OnMaisurMasalaClick(); })
                .When([this] { return HoldsAPortion(); }),
            Serve("MaisurMasalaStepSeven", seat, GetDosaPlatePosition(), [this] { OnDosaPlateClick(); }),
            Pause("MaisurMasalaStepEight"),
        };
    }

private:
    Target GetDosaBatterPosition() const { return dosaBatterContainer; }
    Target GetDosaMakerPosition() const { return dosaMaker; }
    Target GetDosaPlatePosition() const { return dosaPlate; }
    Target GetMasalaAlooContainerPosition() const { return masalaAlooContainer; }
    Target GetMasalaAlooMakerPosition() const { return masalaAlooMaker; }
    const Ref<CustomerHolder>& GetFirstCustomerHolderPosition() const { return firstCustomerPos; }
    float GetDosaCookingTime() const { return dosaMaker->cookTime; }
    float GetMasalaAlooMakerCookingTime() const { return masalaAlooMaker->cookTime; }
    // One filled side plate is enough: with the first empty and the second filled this is true.
    // With all of them empty it is false, and step six holds back its tap.
    bool HoldsAPortion() const {
        return std::ranges::any_of(masalaAlooContainer->masalaAlooPlate,
                                   [](const Ref<MasalaAlooPlate>& plate) { return !plate->isEmpty; });
    }

    void OnDosaBatterClick() const { dosaBatterContainer->OnClickAction(); }
    void OnDosaMakerClick() const { dosaMaker->OnClicked(); }
    void OnMaisurMasalMakerClick() const { masalaAlooMaker->OnClicked(); }
    void OnMaisurMasalaClick() const { masalaAlooContainer->OnClickAction(); }
    void OnDosaPlateClick() const { dosaPlate->OnClicked(); }

    Ref<Container> dosaBatterContainer;
    Ref<CookingTool> dosaMaker;
    Ref<ServingPlate> dosaPlate;
    Ref<MasalaAlooContainer> masalaAlooContainer;
    Ref<MasalaAlooMaker> masalaAlooMaker;
    Ref<CustomerHolder> firstCustomerPos;
};

REGISTER_COMPONENTS(MaisurMasalaTutorial);
