#pragma once

#include <vector>

#include "levels/data/LevelConfig.h"

/// What a shift asks for, what ends it and what it forbids.
struct ShiftGoal {
    LevelTarget levelTarget = LevelTarget::COINS;
    MainConstraint mainConstraint = MainConstraint::CUSTOMERS;
    SpecialConstraint specialConstraint = SpecialConstraint::NO_CONSTRAINT;

    bool operator==(const ShiftGoal&) const = default;
    void Describe(Fields& fields);
};

/// What play reads of a `LevelConfig`, as a plain value that needs no running game.
struct ShiftSheet {
    ShiftGoal goal;
    int targetValue = 0;
    int constraintValue = 0;
    int multiplier = 0;
    std::vector<Order> orders;
    float nextCustomerTime = 0;
    float timeVariation = 0;
    float firstCustomerSpawnTime = 0;
    bool isDynamic = false;
    Difficulty difficulty = Difficulty::EASY;

    static ShiftSheet Of(const LevelConfig& config);
    void ApplyTo(LevelConfig& config) const;

    int TotalItems() const;
    float DishesPerOrder() const { return static_cast<float>(TotalItems()) / static_cast<float>(orders.size()); }
    /// What it pays somebody who only just wins it, combos aside.
    int CoinsOfNarrowWin() const;

    void Describe(Fields& fields);
};
