/*
 * Shows a number and hands control back through a stored action when OK is pressed.
 */
#include "economy/muffins/TakeMuffinsPopUp.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(TakeMuffinsPopUp);

void TakeMuffinsPopUp::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(totalLollipopText);
    OPERATION(OnOkButtonClicked);
}

void TakeMuffinsPopUp::SetAction(int noOfLollipop, std::function<void()> action) {
    totalLollipopText->text = std::to_string(noOfLollipop);
    takeMuffinAction = std::move(action);
}

void TakeMuffinsPopUp::OnOkButtonClicked() {
    // An empty `std::function` throws when called, hence the test. The action stays stored after
    // it has run.
    if (takeMuffinAction) takeMuffinAction();
    Object().SetActive(false);
}
