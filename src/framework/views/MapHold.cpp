/*
 * Counts the enabled holds in one shared number, so with two of them the first to end changes
 * nothing.
 */
#include "framework/views/MapHold.h"

#include "engine/core/PerRun.h"
#include "framework/roots/MainUI.h"

REGISTER_COMPONENTS(MapHold);

namespace {

PerRun<int> holds;

}  // namespace

void MapHold::OnEnable() {
    ++*holds;
    MainUI::SetMapScrolling(false);
}

void MapHold::OnDisable() {
    if (--*holds == 0) MainUI::SetMapScrolling(true);
}
