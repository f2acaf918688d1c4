#pragma once

#include "play/kitchen/CookingToolFX.h"

/// Shows a pouring effect while a dispenser works.
class DispenserCookingToolFX final : public CookingToolFX {
public:
    Ref<ParticleEffect> effectColaFill;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;

    void Describe(Fields& fields) override;
};
