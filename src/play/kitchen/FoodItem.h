#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "play/kitchen/Eatable.h"

class Ingredient;
class ItemAnimation;
class Recipe;
class SortingGroup;

/// The kind of a dish, for drafting orders.
enum class FoodPriority { MAIN_ITEM, MAIN_ITEM_1, SIDE_DISH, DRINK };
ENUM_NAMES(FoodPriority, MAIN_ITEM, MAIN_ITEM_1, SIDE_DISH, DRINK)

/// A dish. It is named after the recipe that its ingredients match, and customers accept it by that name.
class FoodItem : public Eatable {
public:
    FoodPriority foodPriority = FoodPriority::MAIN_ITEM;
    std::string foodItemName;
    /// In ascending order of class name.
    std::vector<Ref<Ingredient>> ingredients;
    bool hasPlate = false;
    /// The template of the dish's own plate, and the copy that lies under it now.
    Ref<SceneObject> plate;
    Ref<SceneObject> thisPlate;
    std::vector<Ref<Recipe>> recipes;
    /// What serving it earns: `itemCost` plus that of every ingredient.
    int dishCost = 0;
    /// Its size as an order picture.
    float scale = 1;
    /// For the level editor.
    int foodId = 0;
    int reciepeID = 0;
    /// On the part of the dish that holds its picture and its ingredients, so that they squeeze together.
    Ref<ItemAnimation> squeezeAnimation;
    /// Draws plate, food and ingredients as one.
    Ref<SortingGroup> sortingGroup;

    void DeSpawnSelf() override;
    /// Back to a plain dish without a plate or a parent, at its own size and draw order.
    virtual void Reset();
    virtual void AddIngredient(Ingredient&) {}
    /// Adds the ingredient if the rules allow it, and says whether they did.
    virtual bool CanAddIngredient(Ingredient& item);
    virtual void GeneratePlate(int orderNo);
    virtual void SetFoodName();
    virtual void DeSpawnAllIngredients();
    virtual void OnServedOnPlate() {}
    virtual void OnIngredientAdded() {}

    /// Lays an ingredient on the dish without asking the rules or changing price and name.
    void Attach(Ingredient& item);
    /// Whether the dish holds exactly these kinds, in this order.
    bool CompareIngredients(const std::vector<Ref<Ingredient>>& recipeIngredients) const;
    void SetFoodSprite(Sprite sprite);
    /// Where the whole dish lies in the sorting order, until its next `Reset`.
    void SetDrawOrder(int order);
    /// The plate stays with the dish, and the customer shows it again.
    void HideOwnPlate();
    void PlaySqueezeAnimation();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Validate() override;

private:
    int restingOrder = 0;
};
