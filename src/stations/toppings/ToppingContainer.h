#pragma once

#include "play/kitchen/Container.h"

class Ingredient;
class ServingPlateHandler;

/// Offers its ingredient to the plates of the slot that it serves; the first dish that accepts it keeps it.
class ToppingContainer : public Container {
public:
    Ref<ServingPlateHandler> servingPlateHandler;

    void HandleReferences() override;
    void OnClickAction() override;

protected:
    /// Whether a dish took it.
    virtual bool Offer(Ingredient& ingredient);
};
