#pragma once

#include "play/kitchen/Container.h"

class CookingToolsHandler;

/// Puts its raw dish on the first free tool of the slot that it feeds.
class RawFoodContainer : public Container {
public:
    Ref<CookingToolsHandler> cookingToolHandler;

    void HandleReferences() override;
    void OnClickAction() override;
};
