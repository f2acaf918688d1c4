/*
 * Gives the rectangle that takes presses, centred on `offset` with a `size`, else the object's own
 * moved by it.
 */
#include "engine/input/TapArea.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(TapArea);

void TapArea::Describe(Fields& fields) { FIELDS(size, offset, sortingOrder); }

std::optional<Rect> TapArea::Extent() const {
    const Rect own = Object().LocalRect();
    return size ? Rect::Around(offset, *size) : Rect{own.min + offset, own.max + offset};
}
