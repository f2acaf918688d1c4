/*
 * Names the members that content fills in for each of these records, and separates those it must
 * give from those it may leave out.
 */
#include "engine/animation/Clip.h"

#include "engine/content/Fields.h"

void Track::Describe(Fields& fields) {
    REQUIRED_FIELDS(property, keys);
    FIELDS(target, sprites);
}

void ClipEvent::Describe(Fields& fields) { REQUIRED_FIELDS(time, call); }

void Clip::Describe(Fields& fields) {
    REQUIRED_FIELDS(name, length);
    FIELDS(loop, next, speedParameter, tracks, events);
}

void Transition::Describe(Fields& fields) {
    REQUIRED_FIELDS(to, parameter);
    FIELDS(from, value);
}
