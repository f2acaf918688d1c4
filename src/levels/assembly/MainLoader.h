#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "levels/assembly/Loader.h"

class RestaurantItem;

/// The root of a restaurant's template: builds the kitchen for the player's upgrade levels and wires it.
class MainLoader final : public Component {
public:
    static constexpr const char* FOLDER = "Restaurants/";

    /// The kitchen slots. Those that are not open yet read as empty after `Load`.
    std::vector<Ref<Loader>> loaders;
    /// The stations of every variant; after `Load` only the kept ones are left.
    std::vector<Ref<RestaurantItem>> items;

    void Load();
    void LoadItems();
    void HandleReferences();
    /// The component of the variant that a slot kept.
    template <class T>
    Ref<T> InSlot(int slot) const {
        return loaders.at(slot)->selectedItem->GetComponent<T>();
    }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
};
