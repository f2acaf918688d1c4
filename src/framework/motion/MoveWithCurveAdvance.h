#pragma once

#include <vector>

#include "framework/motion/MoveWithCurveOptimized.h"

struct MoveWithCurveProfiles : PassTiming, MovePlaces {
    void Describe(Fields& fields);
};

/// Makes one of several local moves, on real time. Each enabling takes up the move at `currentIndexToPlay`.
class MoveWithCurveAdvance final : public MoveWithCurveOptimized {
public:
    std::vector<MoveWithCurveProfiles> animations{1};
    int currentIndexToPlay = 0;

    void SetAnimation(int animationIndex);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { SetAnimation(currentIndexToPlay); }
    Clock RunsOn() const override { return Clock::REAL; }
    MovePlaces& Authored() override { return animations.at(currentIndexToPlay); }
};
