/*
 * Runs a lesson's steps in order and makes the kinds of step that scripts are written with. Once a
 * step has started, stepIndex stands one past it, which is why CurrentStep looks at stepIndex - 1.
 * The TutorialManager calls PerformNextStep for the first step and again whenever one ends.
 */
#include "tutorials/Tutorial.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "framework/settings/DataManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialView.h"

namespace {

Step Pointing(std::string name, Step::End end, Target target, Step::Action replay) {
    Step step(std::move(name), end);
    step.target = std::move(target);
    step.action = std::move(replay);
    return step;
}

}  // namespace

// With three steps of which the second is passed over, the second call runs the first step's
// action, moves stepIndex from 1 to 2, shows the third step and leaves 3. The third call runs that
// step's action and ends the lesson. A step passed over never has its action run.
void Tutorial::PerformNextStep() {
    // The replay comes before the requirements are checked, so that they see the game as the
    // replay left it.
    if (stepIndex > 0 && CurrentStep().action) CurrentStep().action();
    while (stepIndex < std::ssize(steps) && steps[stepIndex].IsPassedOver()) ++stepIndex;
    if (stepIndex == std::ssize(steps)) return OnTutorialOver();
    steps[stepIndex++].ExecuteStep();
    if (IsHandingOver()) TutorialManager::instance->tutorialView->LetTapsThrough(true);
}

bool Tutorial::IsHandingOver() const {
    return handsTheShiftBack && stepIndex == std::ssize(steps) && !CurrentStep().HasSpot() && !CurrentStep().IsDimmed();
}

void Tutorial::OnTutorialOver() {
    ReportEnd();
    DataManager::SetIntPrefData(ClassName(), 1);
}

void Tutorial::ReportEnd() { TutorialManager::instance->OnTutorialComplete(); }

Step Tutorial::Say(std::string name, std::string message) {
    return Step(std::move(name), Step::End::TAP_ANYWHERE).Saying(std::move(message));
}

Step Tutorial::Tap(std::string name, Target control, Step::Action replay) {
    return Pointing(std::move(name), Step::End::CLICK, std::move(control), std::move(replay));
}

Step Tutorial::DoubleTap(std::string name, Target control, Step::Action replay) {
    return Pointing(std::move(name), Step::End::DOUBLE_CLICK, std::move(control), std::move(replay));
}

Step Tutorial::Hint(std::string name, Target subject, Step::Action replay) {
    Step::Action onSubject;
    if (replay) {
        // The subject is measured when the step ends, wherever it stands by then; a tap beside it
        // ends the step without the replay. The closure takes its copy before the subject is moved
        // into the step below.
        onSubject = [subject, replay = std::move(replay)] {
            const std::optional<Rect> bounds = subject.Bounds();
            if (bounds && bounds->Contains(Screen::ToWorld(Input::PressPosition()))) replay();
        };
    }
    return Pointing(std::move(name), Step::End::TAP_ANYWHERE, std::move(subject), std::move(onSubject)).Undimmed();
}

Step Tutorial::Pause(std::string name, float seconds, Clock clock) {
    Step step(std::move(name), Step::End::TIMER);
    step.seconds = seconds;
    step.clock = clock;
    return step;
}

Step Tutorial::WaitForScene(std::string name) { return Step(std::move(name), Step::End::END_OF_LOAD).Undimmed(); }
