#pragma once

#include "engine/scene/Component.h"

class FoodItem;
class ItemAnimation;

/// One place in a batch dispenser's row. It keeps its food until a customer takes it. It takes taps itself when its
/// object has a tap area, and pulses when its object has an `ItemAnimation`.
class BatchDish : public Component {
public:
    bool isEmpty = true;
    /// The sorting order of its food.
    int dishOrder = 0;
    Ref<ItemAnimation> itemAnimation;
    /// Meaningful only while the dish is not empty.
    Ref<FoodItem> foodItem;

    /// Whether it holds a food that can be served.
    virtual bool IsReady() const { return !isEmpty; }
    /// Whether the end of a batch should give it a food.
    virtual bool NeedsFood() const { return isEmpty; }
    /// Takes a new food, as it looks and at its own size, with its own plate if it has one.
    virtual void LoadDish(FoodItem& food);
    /// What a tap does: serves the food if a customer waits for it.
    virtual void OnClicked();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnPointerDown() override { OnClicked(); }
    /// Takes a new food as `LoadDish` does, but drawn at the dish's size.
    void TakeDishSize(FoodItem& food);
    /// Hands the food over if it can, and says whether it did.
    bool CanServe();
    /// A customer has taken the food.
    virtual void OnServedSuccessfully() { isEmpty = true; }
    void Pulse();
};
