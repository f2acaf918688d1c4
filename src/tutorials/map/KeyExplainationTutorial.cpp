#include "tutorials/map/MapTutorial.h"

/// Sends the player back to level 6, whose key lies on its second shift.
class KeyExplainationTutorial final : public MapTutorial {
public:
    void LoadSteps() override {
        steps = {
            Say("KeyStepOne", "KEYS are required to unlock new levels").First([] { HoldMapAt(LEVEL_INDEX); }),
            OpenLevel("KeyStepTwo", LEVEL_INDEX).Saying("Replay the level to collect the key! "),
            PressPlay("KeyStepThree").Saying("Win the 2nd tier to get the ‘Key’!").Highlighting(GetKeyPosition()),
            Pause("KeyStepFour"),
        };
    }

private:
    static constexpr int LEVEL_INDEX = 5;
};

REGISTER_COMPONENTS(KeyExplainationTutorial);
