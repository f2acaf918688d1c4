#pragma once

#include "engine/scene/Component.h"

/// Gives the `FILL` track of a clip something to move on an object that has no image.
class Fillable : public Component {
public:
    virtual float& FillAmount() = 0;
};
