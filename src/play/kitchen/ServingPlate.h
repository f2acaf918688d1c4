#pragma once

#include <functional>

#include "framework/tap/DoubleTap.h"
#include "play/kitchen/RestaurantItem.h"

class ClickAnimation;
class FoodItem;
class Ingredient;

/// A place where one dish takes its ingredients and waits. A tap serves it, a double tap throws it away.
class ServingPlate : public RestaurantItem {
public:
    bool isEmpty = true;
    bool isThrowable = true;
    Ref<ClickAnimation> clickAnimation;
    Ref<FoodItem> currentFoodItem;
    /// The size of a dish on it, before the plate's own factor.
    Vec2 plateScale{1};

    bool IsEmpty() const { return isEmpty; }
    /// What a tap does.
    virtual void OnClicked();
    virtual void ResetTool();
    virtual bool isDoubleClicked() { return doubleTap.Tap(); }
    /// The caller resets the plate.
    virtual void ThrowInToDustbin();
    virtual void OnServedToCustomer();
    /// Offers an ingredient to the dish. False means that it was added: true, that it is still to be added.
    virtual bool IsAddIngredient(Ingredient& item);
    /// `action` runs if a customer takes the dish, and not if it is thrown away.
    virtual void ServeOnPlate(FoodItem& item, std::function<void()> action = {});
    virtual void ServePlateToCustomer();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnPointerDown() override { OnClicked(); }

    // The steps of `ServeOnPlate`, for plates that take a dish in a way of their own.
    void GiveOwnPlate(FoodItem& item) const;
    void Hold(FoodItem& item, std::function<void()> action, float scaleFactor);

    /// What a tap on a full plate does: a double tap throws the dish away where the plate allows it, any other serves.
    void ThrowOrServe();

    std::function<void()> onServedAction;

private:
    DoubleTap doubleTap;
};
