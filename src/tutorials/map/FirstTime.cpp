#include "tutorials/map/MapTutorial.h"

/// A new player's first two taps: the first level on the map, and Play.
class FirstTime final : public MapTutorial {
public:
    void LoadSteps() override {
        steps = {
            OpenLevel("T0StepOne", 0).First([] { HoldMapAt(0); }),
            PressPlay("T0StepTwo"),
            Pause("T0StepThree"),
        };
    }
};

REGISTER_COMPONENTS(FirstTime);
