#pragma once

#include "stations/standard/StandardDish.h"

class MoveWithCurveOptimized;

/// Prawns that toss in the oil while they fry.
class Prawns final : public StandardDish {
public:
    Ref<MoveWithCurveOptimized> moveWithCurve;

    void Describe(Fields& fields) override;
};
