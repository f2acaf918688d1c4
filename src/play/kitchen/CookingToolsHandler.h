#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CookingTool;
class Eatable;

/// A set of cooking tools, of which the first free one takes the next item.
class CookingToolsHandler final : public Component {
public:
    std::vector<Ref<CookingTool>> cookingTools;

    /// False when every tool is busy; the caller then still has the item.
    bool IfFreeThenCook(Eatable& foodItem);
    void CookItemOn(Eatable& eatable, CookingTool& tool);
    /// The instant-cook booster overrules the cook time.
    void SetCookingTime(float cookTime, float burnTime);
    /// An authoring aid: takes the tools below its object, in their order.
    void SetChildReference();

    void Describe(Fields& fields) override;
};
