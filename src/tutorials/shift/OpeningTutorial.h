#pragma once

#include "play/customers/CustomerHolder.h"
#include "tutorials/Tutorial.h"

/// A tutorial that opens a shift. The shift holds its own customers back until the script hands it over.
class OpeningTutorial : public Tutorial {
protected:
    /// How many customers the script calls, and how many of them it serves.
    OpeningTutorial(int arrived, int served) : customersArrived(arrived), customersServed(served) {
        handsTheShiftBack = true;
    }

    void ReportEnd() override;

public:
    /// The shift's customers come at once.
    void OnPassedOver() override;

protected:
    /// From 0 at the left. Ask before anybody is called.
    static Ref<CustomerHolder> Seat(int index);
    /// Seats the next customer here, with a patience bar that is nearly empty and stands still.
    static Step::Action CallAngryCustomerTo(const Ref<CustomerHolder>& seat);

private:
    int customersArrived;
    int customersServed;
};
