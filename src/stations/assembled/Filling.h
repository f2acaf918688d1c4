#pragma once

#include "play/kitchen/Container.h"
#include "play/kitchen/Ingredient.h"
#include "stations/standard/StandardCookingTool.h"

class ColorLerpWithMainParent;
class CookingToolsHandler;

/// An ingredient that is cooked on a tool, and flashes a warning while it is about to burn.
class Filling : public Ingredient {
public:
    Ref<ColorLerpWithMainParent> burnEffect;

    void Describe(Fields& fields) override;
};

/// Puts its raw filling on the first free tool of the slot that it feeds.
class FillingContainer : public Container {
public:
    Ref<CookingToolsHandler> cookingToolHandler;

    void HandleReferences() override;
    void OnClickAction() override;
};

/// A tool whose cooked filling joins the first dish that accepts it, instead of taking a plate of its own.
class FillingCookingTool : public StandardCookingTool {
protected:
    bool HandOn() override;
    /// A filling is drawn at the tool's size: it comes back from the pool at whatever size it left with.
    void Lay(Eatable& item) override { LayAtToolSize(item); }
};
