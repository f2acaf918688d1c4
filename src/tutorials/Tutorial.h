#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorials/Step.h"

/// A scripted lesson. A subclass lists its steps and makes itself known with `REGISTER_COMPONENTS`; its class name is
/// then both the name by which it is requested and the stored key that marks it as done.
class Tutorial : public Component {
public:
    std::vector<Step> steps;
    /// Written for this lesson, but no part of it as it is taught today.
    std::vector<Step> spareSteps;
    /// Of the next step to run.
    int stepIndex = 0;

    /// Takes what the steps need from the running scene, and applies any grant. It runs before `LoadSteps`.
    virtual void SetRequiredReferences() {}
    virtual void LoadSteps() = 0;
    /// Replays the tap that ended the step before, and runs the next step or ends the tutorial.
    void PerformNextStep();
    const Step& CurrentStep() const { return steps.at(stepIndex - 1); }
    /// When its set-up failed, and it is not taught: what it held back goes on without it.
    virtual void OnPassedOver() {}
    /// Whether a lesson that hands the shift back has come to its last step, an undimmed one without a hot spot: the
    /// kitchen is the player's again, and the tap or key that ends the step reaches the game as well.
    bool IsHandingOver() const;

protected:
    /// Set by the lessons that hand a shift back when they end.
    bool handsTheShiftBack = false;

    /// Tells the manager, and stores the done-flag.
    virtual void OnTutorialOver();
    /// The end call; a kitchen tutorial's hands the shift back.
    virtual void ReportEnd();

    // The kinds of step.

    /// A message that any tap dismisses.
    static Step Say(std::string name, std::string message);
    /// The hand points at a control. The tap lands on the overlay, and `replay` does what the control would have done.
    static Step Tap(std::string name, Target control, Step::Action replay = {});
    static Step DoubleTap(std::string name, Target control, Step::Action replay);
    /// The hand points at something on an undimmed screen, until any tap. Given a `replay`, a tap that lands on the
    /// subject also does what the subject does, so that the first tap on what the hand points at is never lost.
    static Step Hint(std::string name, Target subject, Step::Action replay = {});
    /// Lasts so many seconds, and at least a frame.
    static Step Pause(std::string name, float seconds = 0, Clock clock = Clock::GAME);
    /// Lasts until the loading screen has gone.
    static Step WaitForScene(std::string name);
};
