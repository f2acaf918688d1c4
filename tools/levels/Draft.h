#pragma once

#include "levels/Outline.h"

/// Gives a shift its orders and its pace, slows it down until the test players keep up in the kitchen that they can
/// afford, and sets its target from their scores. The venue has to hold the shifts of all earlier levels.
ShiftSheet DraftShift(const Outline& shift);
