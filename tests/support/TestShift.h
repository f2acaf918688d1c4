#pragma once

#include "driver/PreparedPlayer.h"
#include "economy/lives/EnergyManager.h"
#include "engine/scene/Scenes.h"
#include "framework/profile/PlayerManager.h"
#include "framework/roots/InitalUI.h"
#include "framework/scenes/SceneHandler.h"
#include "framework/scenes/UIManager.h"
#include "levels/data/LevelConfig.h"
#include "play/customers/CustomersManager.h"
#include "play/shift/GamePlayManager.h"
#include "support/GameTest.h"

/// The terms of a short shift in which everybody orders cola. A cola pays 3 coins and a tip of 1, or else 10 coins.
struct ShiftTerms {
    LevelTarget target = LevelTarget::COINS;
    int goal = 1;
    MainConstraint limit = MainConstraint::CUSTOMERS;
    int length = 2;
    SpecialConstraint rule = SpecialConstraint::NO_CONSTRAINT;
    int colasEach = 1;

    void operator()(LevelConfig& shift) const {
        shift.levelTarget = target;
        shift.targetValue = goal;
        shift.mainConstraint = limit;
        shift.constraintValue = length;
        shift.specialConstraint = rule;
        shift.multiplier = 10;
        shift.orders = {Order{std::vector<OrderItem>(colasEach)}};
        shift.firstCustomerSpawnTime = 1;
        shift.nextCustomerTime = 6;
        shift.timeVariation = 0;
    }
};

/// A game in a shift of those terms, with the moves that its tests share.
class TestShift : public TestGame {
public:
    /// Level 8 has its key on the first shift, and customers who leave.
    static PreparedPlayer Regular() { return {.level = 8, .knowsEverything = true}; }

    TestShift() = default;
    explicit TestShift(const ShiftTerms& terms, const PreparedPlayer& player = Regular()) { Enter(terms, player); }

    /// Without interstitials.
    void Enter(const ShiftTerms& terms, const PreparedPlayer& player = Regular()) {
        player.EnterShift(*this, terms);
        Stored().Set("removeads", std::int64_t{1});
    }

    static GamePlayManager& Shift() { return *GamePlayManager::instance; }
    static PlayerManager& Player() { return *PlayerManager::instance; }
    static bool IsLifeLost() { return EnergyManager::Instance->isEnergyLost; }

    void ServeUntilOver() {
        for (int taps = 0; taps < 400 && !Shift().IsOver(); ++taps) {
            Tap("Cola Row");
            Wait(0.3f);
        }
    }

    /// Waits until a panel has come to rest with this control on it.
    void Await(std::string_view control) {
        WaitFor(control, 120);
        Wait(0.5f);
    }

    void Press(std::string_view control) {
        Await(control);
        Tap(control);
    }

    /// Taps the same place twice, as fast as taps can come.
    void PressTwice(std::string_view control) {
        Await(control);
        DoubleTap(control);
    }

    /// Does what the shift's special rule forbids, and waits until play has stopped.
    void BreakRule() {
        if (Shift().specialConstraint != SpecialConstraint::NO_CUSTOMER_LEFT) Tap("Puri Slot");
        if (Shift().specialConstraint == SpecialConstraint::NO_DUSTBIN) {
            Wait(6);
            Tap("Fryer 0");
            Wait(1);
            DoubleTap("Plate 0");
        }
        WaitUntil([] { return Shift().IsOver(); }, 60);
    }

    void WaitForMap() {
        WaitUntil(
            [] { return Scenes::Current() == SceneHandler::MAP_SCENE && !UIManager::instance->initialUI->IsLoading(); },
            5);
    }
};
