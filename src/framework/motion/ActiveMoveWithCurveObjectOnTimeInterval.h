#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MoveWithCurveOptimized;

/// Starts or stops a row of movers one after another, so that they move as a wave.
class ActiveMoveWithCurveObjectOnTimeInterval final : public Component {
public:
    std::vector<Ref<MoveWithCurveOptimized>> objectsToMove;
    float timeInterval = 1;
    bool activeOnEnable = false;

    void Activate() { StartSequence(true); }
    void Deactivate() { StartSequence(false); }
    /// A sequence that is under way goes on.
    void DeactivateAtOnce();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void StartSequence(bool on);
    Routine SwitchInTurn(bool on);
};
