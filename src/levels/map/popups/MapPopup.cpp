/*
 * Gives map popups a shared way to close, in which the first choice wins and later ones return
 * false without running their follow-up.
 */
#include "levels/map/popups/MapPopup.h"

#include "engine/content/Fields.h"

void MapPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnClose);
}

void MapPopup::OnClose() { CloseByChoice(); }

bool MapPopup::CloseByChoice(std::function<void()> then) {
    if (!choice.Make(*this)) return false;
    ClosePopup(std::move(then));
    return true;
}
