#pragma once

#include "play/kitchen/Container.h"

class ServingPlateHandler;

/// Puts its dish, which needs no cooking, straight onto the first free plate of the slot that it feeds.
class BreadContainer : public Container {
public:
    Ref<ServingPlateHandler> servingPlateHandler;

    void HandleReferences() override;
    void OnClickAction() override;
};
