#pragma once

#include "driver/PreparedPlayer.h"
#include "levels/assembly/MainLoader.h"
#include "levels/assembly/RestaurantLoader.h"
#include "levels/data/LevelConfig.h"
#include "play/customers/CustomersManager.h"
#include "play/kitchen/CookingTool.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/ServingPlate.h"
#include "support/GameTest.h"

/// A test of stations, in a long shift without rules in which every customer orders the same and is very patient.
class KitchenTest : public GameTest {
protected:
    static PreparedPlayer::ShiftChange EveryoneOrders(std::vector<OrderItem> dishes) {
        return [dishes](LevelConfig& shift) {
            shift.levelTarget = LevelTarget::COINS;
            shift.mainConstraint = MainConstraint::CUSTOMERS;
            shift.specialConstraint = SpecialConstraint::NO_CONSTRAINT;
            shift.constraintValue = 20;
            shift.orders.assign(20, Order{dishes});
            shift.customerWaitTime = 600;
            shift.nextCustomerTime = 1;
        };
    }

    void Open(PreparedPlayer player, std::vector<OrderItem> dishes) {
        player.knowsEverything = true;
        player.EnterShift(game, EveryoneOrders(std::move(dishes)));
    }

    void WaitForCustomers(int count) {
        game.WaitUntil([count] { return std::ssize(CustomersManager::instance->isCustomerReached) >= count; });
    }

    /// A tap that is too long after the last one to make a double tap with it.
    void TapOnce(std::string_view name) {
        game.Wait(0.25f);
        game.Tap(name);
    }

    static MainLoader& Kitchen() { return *RestaurantLoader::instance->mainLoader; }

    template <class T>
    static T& Station(std::string_view name) {
        return *Kitchen().Object().Search(name)->GetComponent<T>();
    }
    static CookingTool& Tool(std::string_view name) { return Station<CookingTool>(name); }

    /// A new part of a station's effect, in place of the one that its content gave it, as a station of another level
    /// might have: the station's own operations work whichever part their field names.
    template <class T>
    static Ref<T> StandIn(Ref<T>& field, const Component& effect, std::string_view name) {
        field = SceneObject::Create(std::string(name), &effect.Object())->template AddComponent<T>();
        return field;
    }

    /// The name of the dish on a plate; empty when there is none.
    static std::string DishOn(std::string_view plate) {
        const Ref<FoodItem> dish = Station<ServingPlate>(plate).currentFoodItem;
        return dish ? dish->foodItemName : "";
    }
};
