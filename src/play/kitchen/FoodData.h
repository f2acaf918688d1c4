#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FoodItem;

/// The dish templates of one restaurant. An order names a dish by its index here.
class FoodData final : public DataAsset {
public:
    static constexpr const char* FOLDER = "Food Data/";

    std::vector<Ref<FoodItem>> foodItems;

    void Describe(Fields& fields) override;
};
