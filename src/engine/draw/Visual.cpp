#include "engine/draw/Visual.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(SortingGroup);

void Graphic::Describe(Fields& fields) { FIELDS(color); }

void SortingGroup::Describe(Fields& fields) { FIELDS(sortingOrder); }

void SortingGroup::Affect(Inherited& inherited) {
    inherited.group = sortingOrder;
    inherited.sortingOrder = 0;
}
