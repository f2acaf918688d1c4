#pragma once

#include "engine/scene/Component.h"

// Components that give an object its role by name and have no behaviour.

/// Marks the owner of the game's flow. The map starts shifts and opens the shop by itself, so both notices are ignored.
class GameManager final : public Component {
public:
    void OnStartGamePlay() {}
    void OnRestaurantShop() {}

    void Describe(Fields& fields) override;
};

/// Marks the object under which the managers are gathered.
class GeneralManager final : public Component {};

/// Marks an object as having weight; nothing in the game falls.
class GravityController final : public Component {};
