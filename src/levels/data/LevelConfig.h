#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "play/customers/Order.h"
#include "play/shift/ShiftRules.h"

enum class Difficulty { EASY, MEDIUM, HARD };
ENUM_NAMES(Difficulty, EASY, MEDIUM, HARD)

/// The target, limits, orders and timings of one shift.
class LevelConfig final : public DataAsset {
public:
    LevelTarget levelTarget = LevelTarget::COINS;
    int targetValue = 0;
    MainConstraint mainConstraint = MainConstraint::CUSTOMERS;
    /// Customers, or seconds.
    int constraintValue = 0;
    SpecialConstraint specialConstraint = SpecialConstraint::NO_CONSTRAINT;
    /// The coins that a dish pays when the target is not coins.
    int multiplier = 0;
    std::vector<Order> orders;
    // These five are the author's notes; play reads none of them.
    int initialCustomerSpawns = 0;
    float foodDensity = 0;
    int totalItems = 0;
    int totalOrders = 0;
    float customerWaitTime = 0;
    float nextCustomerTime = 0;
    /// The most by which the gap between two arrivals is shortened.
    float timeVariation = 0;
    float firstCustomerSpawnTime = 0;
    /// Whether the orders are shuffled before use.
    bool isDynamic = false;
    Difficulty difficulty = Difficulty::EASY;

    static std::string PathOf(const std::string& levelConfigID) { return "LevelData/" + levelConfigID; }

    /// Recounts `totalOrders` and `totalItems`.
    void SetData();
    void Describe(Fields& fields) override;
};
