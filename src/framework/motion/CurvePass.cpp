/*
 * Advances a pass by elapsed time and speed, and hands the curve's value to the derived class
 * until the pass loops, disables the component or freezes it.
 */
#include "framework/motion/CurvePass.h"

#include "engine/content/Fields.h"

void PassTiming::DescribeTiming(Fields& fields) { FIELDS(speed, animationCurve, useLoop, disableScriptAfterAnimation); }

void CurvePass::Describe(Fields& fields) {
    DescribeTiming(fields);
    OPERATION(Animate);
    OPERATION(Stop);
}

void CurvePass::Animate() {
    SetEnabled(true);
    Show(0);
}

void CurvePass::Update() {
    if (isFrozen) return;
    progress += Time::Delta(RunsOn()) * speed;
    if (progress < 1) return Show(animationCurve.Evaluate(progress));

    // The surplus is dropped: a loop that reaches 1.1 starts again from 0, not 0.1.
    progress = 0;
    if (useLoop) return;
    if (disableScriptAfterAnimation) {
        SetEnabled(false);
    } else {
        isFrozen = true;
    }
    OnPassEnded();
}

void CurvePass::OnDisable() {
    progress = 0;
    ShowRest();
}
