/*
 * Closes the message by animating it out, and destroys its object only in the callback of that
 * animation.
 */
#include "services/ads/AdsMessagePopUp.h"

#include "engine/content/Fields.h"
#include "framework/views/PopUpInOutAnimation.h"

REGISTER_COMPONENTS(AdsMessagePopUp);

void AdsMessagePopUp::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnClose);
}

void AdsMessagePopUp::OnClose() {
    GetComponent<PopUpInOutAnimation>()->AnimateOut([this] { DestroyMe(); }, false);
}
