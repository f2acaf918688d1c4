#pragma once

#include "engine/scene/Event.h"
#include "framework/motion/CurvePass.h"

/// Where a move begins and ends, and where it rests; shared by the movers and their profiles.
struct MovePlaces {
    Vec2 startPos{0};
    Vec2 endPos{0};
    Vec2 onDisablePos{1};

    void DescribePlaces(Fields& fields);
};

/// Moves its object from one local position to another, on game time.
class MoveWithCurveOptimized : public CurvePass, public MovePlaces {
public:
    /// Raised when a pass that does not loop has ended.
    Event afterAnimaton;

    /// These take the object's present place as one of the three positions.
    void UseThisPosAsStart() { Authored().startPos = Place(); }
    void UseThisPosAsEnd() { Authored().endPos = Place(); }
    void SetThisAsDeactive() { Authored().onDisablePos = Place(); }
    void SetThisAsEndAndDeactive() { Authored().endPos = Authored().onDisablePos = Place(); }

    void Describe(Fields& fields) override;

protected:
    void Show(float factor) override { PutAt(Lerp(startPos, endPos, factor)); }
    void ShowRest() override { PutAt(onDisablePos); }
    void OnPassEnded() override { afterAnimaton.Invoke(); }

    virtual MovePlaces& Authored() { return *this; }
    virtual Vec2 Place() const { return Object().LocalPosition(); }
    virtual void PutAt(Vec2 position) { Object().SetLocalPosition(position); }
};

/// The same between two points of the world.
class MoveWithCurveWorldOptimized final : public MoveWithCurveOptimized {
protected:
    Vec2 Place() const override { return Object().Position(); }
    void PutAt(Vec2 position) override { Object().SetPosition(position); }
};
