/*
 * Reports a scripted opening's customer counts to the tutorial manager, and builds the step that
 * seats an impatient customer.
 */
#include "tutorials/shift/OpeningTutorial.h"

#include "play/customers/Customer.h"
#include "play/customers/CustomersManager.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/TutorialManager.h"

namespace {
constexpr float ANGRY_PATIENCE = 0.2f;
}

void OpeningTutorial::ReportEnd() { TutorialManager::instance->OnLevelTutorialOver(customersArrived, customersServed); }

void OpeningTutorial::OnPassedOver() {
    if (GamePlayManager::instance) GamePlayManager::instance->HandleOnTutorial(0, 0);
}

Ref<CustomerHolder> OpeningTutorial::Seat(int index) {
    return CustomersManager::instance->emptyCustomerHolders.at(index);
}

Step::Action OpeningTutorial::CallAngryCustomerTo(const Ref<CustomerHolder>& seat) {
    // The seat is captured by value because the step runs after this function has returned. Its
    // customer is looked up only then, once CallCustomerTo has run.
    return [seat] {
        CallCustomerTo(seat);
        seat->customer->ShowPatience(ANGRY_PATIENCE);
    };
}
