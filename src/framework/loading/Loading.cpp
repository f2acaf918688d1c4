/*
 * Plays the screen's initial clip when it is shown and its outro on request.
 */
#include "framework/loading/Loading.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Loading);

void Loading::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(loading);
}

void Loading::ShowView() {
    BaseView::ShowView();
    // A screen that is already in its initial clip is not started over.
    if (loading->CurrentClip() != loading->initial) loading->Play(loading->initial);
}

void Loading::Stop_LoadInAnimation() {
    if (Object().IsActive()) loading->Play("loading-outro");
}
