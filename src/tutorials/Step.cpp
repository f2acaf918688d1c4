/*
 * Builds one row of a tutorial through chained calls, then plays it. The chained methods store
 * what they are given and return the same step, so nothing happens until ExecuteStep. That runs
 * the preparations, shows the step on the shared view and arranges its end: clicks are left to the
 * view, while taps anywhere, timers and loading are left to the TutorialManager.
 */
#include "tutorials/Step.h"

#include <algorithm>

#include "engine/ui/Dimmer.h"
#include "play/customers/Customer.h"
#include "play/customers/CustomerHolder.h"
#include "play/customers/CustomersManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialView.h"

// The manager is given an index into its list of empty seats, not the seat. The seat must be free:
// for one not in the list, the index equals the list's size, one past the last.
void CallCustomerTo(const Ref<CustomerHolder>& seat) {
    const auto& free = CustomersManager::instance->emptyCustomerHolders;
    CustomersManager::instance->CallCustomerDirectly(
        static_cast<int>(std::find(free.begin(), free.end(), seat) - free.begin()));
}

Step& Step::First(Action preparation) {
    preparations.push_back(std::move(preparation));
    return *this;
}

Step& Step::Saying(std::string text) {
    message = std::move(text);
    return *this;
}

Step& Step::Highlighting(Target subject) {
    highlight = std::move(subject);
    return *this;
}

Step& Step::For(const Ref<CustomerHolder>& seat) {
    customerHighlight = Target(seat).While([seat] { return bool(seat->customer); });
    return *this;
}

// The highlight is set now but shows nothing while the seat is empty; the customer is called when
// the step runs.
Step& Step::Calling(const Ref<CustomerHolder>& seat) {
    return For(seat).First([seat] { CallCustomerTo(seat); });
}

Step& Step::When(Condition condition) {
    conditions.push_back(std::move(condition));
    return *this;
}

Step& Step::WhenOrderShows(const Ref<CustomerHolder>& seat) {
    return When([seat] { return seat->customer && seat->customer->isCharacterReached; });
}

Step& Step::WithArrow(Direction side) {
    arrow = side;
    return *this;
}

Step& Step::Undimmed() {
    isDimmed = false;
    return *this;
}

Step& Step::OnlyIf(Condition condition) {
    requirement = std::move(condition);
    return *this;
}

void Step::ExecuteStep() const {
    for (const Action& prepare : preparations) prepare();
    Show(*TutorialManager::instance->tutorialView);
    ArrangeEnd();
}

void Step::Show(TutorialView& view) const {
    view.HighLightImage->SetEnabled(IsDimmed());
    view.SetHighLightObject(highlight);
    view.SetSpecialConstraintHighLightObject(customerHighlight);

    // Copies the conditions, so that the view's check does not depend on this step. Without
    // conditions it holds at once.
    const auto isReady = [all = conditions] {
        return std::ranges::all_of(all, [](const Condition& holds) { return holds(); });
    };
    if (end == End::CLICK) view.SetClickableObject(target, isReady);
    if (end == End::DOUBLE_CLICK) view.SetDoubleclickableObject(target, isReady);
    if (HasSpot()) view.SetChawlkImage();
    arrow ? view.SetArrowImage(*arrow) : view.SetHandGesture(target);

    if (!message.empty()) view.SetMessageBox(message);
    // Without a message there is no prompt, yet a tap still ends the step through ArrangeEnd.
    if (!message.empty() && end == End::TAP_ANYWHERE) view.SetTapToContinue();
    view.Arrange();
}

void Step::ArrangeEnd() const {
    TutorialManager& manager = *TutorialManager::instance;
    if (end == End::TAP_ANYWHERE) manager.WaitForTapAction();
    if (end == End::TIMER) manager.PerformWait(seconds, clock);
    if (end == End::END_OF_LOAD) manager.WaitForLoading();
}
