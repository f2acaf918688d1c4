#pragma once

#include "engine/scene/Event.h"
#include "framework/motion/CurvePass.h"

/// Moves its object from one local position to another, on game time.
class MoveWithCurveOptimized : public CurvePass {
public:
    Vec2 startPos{0};
    Vec2 endPos{0};
    Vec2 onDisablePos{1};
    /// Raised when a pass that does not loop has ended.
    Event afterAnimaton;

    /// These take the object's present place as one of the three positions.
    void UseThisPosAsStart() { startPos = Place(); }
    void UseThisPosAsEnd() { endPos = Place(); }
    void SetThisAsDeactive() { onDisablePos = Place(); }
    void SetThisAsEndAndDeactive() { endPos = onDisablePos = Place(); }

    void Describe(Fields& fields) override;

protected:
    void Show(float factor) override { PutAt(Lerp(startPos, endPos, factor)); }
    void ShowRest() override { PutAt(onDisablePos); }
    void OnPassEnded() override { afterAnimaton.Invoke(); }

    virtual Vec2 Place() const { return Object().LocalPosition(); }
    virtual void PutAt(Vec2 position) { Object().SetLocalPosition(position); }
};

/// The same between two points of the world.
class MoveWithCurveWorldOptimized final : public MoveWithCurveOptimized {
protected:
    Vec2 Place() const override { return Object().Position(); }
    void PutAt(Vec2 position) override { Object().SetPosition(position); }
};
