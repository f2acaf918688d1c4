/*
 * Shows and hides a view by switching its object.
 */
#include "framework/views/BaseView.h"

#include "engine/content/Fields.h"
#include "framework/views/PopUpInOutAnimation.h"

REGISTER_COMPONENTS(BaseView);

void BaseView::Describe(Fields& fields) {
    OPERATION(ShowView);
    OPERATION(HideView);
    OPERATION(ClosePopup);
}

void BaseView::ShowView() { Object().SetActive(true); }

void BaseView::HideView() { Object().SetActive(false); }

void BaseView::ClosePopup(std::function<void()> then) {
    const auto hide = [this, then = std::move(then)] {
        // Hiding comes before the follow-up, so a follow-up that shows this view again is not
        // undone.
        HideView();
        if (then) then();
    };
    Object().GetComponentInChildren<PopUpInOutAnimation>()->AnimateOut(hide, false);
}
