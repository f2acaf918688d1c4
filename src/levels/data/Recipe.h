#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Ingredient;

/// One way of assembling a dish. Orders and dishes are matched by its `name`.
class Recipe final : public DataAsset {
public:
    std::string baseName;
    std::string name;
    std::vector<Ref<Ingredient>> ingredients;

    /// An authoring aid: sorts the ingredients by class name and names the recipe after them.
    void ArrangeNameByOrder();
    void Describe(Fields& fields) override;
};
