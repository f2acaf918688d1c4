#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "levels/data/LevelConfig.h"

class Container;
class FoodItem;
class Ingredient;

/// The pace of one difficulty step of generated shifts.
class DifficultyConfigSO final : public DataAsset {
public:
    /// Dishes per customer.
    float foodDensity = 0;
    /// Seconds between arrivals.
    float nextCustomerTime = 0;
    /// Seconds of patience.
    int customerWaitTime = 0;
    int initialCustomerSpawns = 0;

    void Describe(Fields& fields) override;
};

/// One recipe of a dish that the kitchen can make.
struct RecipeConfigs {
    int recipeIndex = 0;
    /// Its additions.
    int totalIngredients = 0;
    int foodCost = 0;
};

/// How the dishes of a shift divide among those with no addition, one, and more.
struct Shares {
    float zero, one, multi;
};

struct DOrderItem {
    int foodID = 0;
    int reciepeIndex = 0;
};

struct DOrder {
    std::vector<DOrderItem> dOrderItems;
};

/// Fills a copy of a dynamic shift with orders and a pace that suit how far the player has upgraded the kitchen, from
/// the dishes and toppings that it has open. The game carries it, and nothing calls it.
class LevelGenerator final : public Component {
public:
    static inline Ref<LevelGenerator> instance;

    static constexpr int STEPS = 11;

    /// Steps 0 to 10, easiest first. The other two lists are never read.
    std::vector<Ref<DifficultyConfigSO>> coinsDifficulty;
    std::vector<Ref<DifficultyConfigSO>> dishDifficulty;
    std::vector<Ref<DifficultyConfigSO>> likeDifficulty;

    // The player's upgrade levels, each counted from 1, and the levels there are, from the last call.
    int userFoodUpgrades = 0, userPlateUpgrades = 0, userToolsUpgrades = 0;
    int totalFoodUpgrades = 0, totalPlateUpgrades = 0, totalToolsUpgrades = 0;
    int levelNo = 0;
    std::vector<Ref<FoodItem>> foodItems;
    /// What the kitchen has open: fed by its callers, and kept between calls.
    std::vector<Ref<FoodItem>> availableFoodItems;
    std::vector<Ref<Ingredient>> availableIngredients;
    std::vector<int> openFoodItems;
    std::vector<std::vector<RecipeConfigs>> openReciepes;
    /// The copy of the shift that the last call filled.
    Ref<LevelConfig> levelConfig;
    Ref<DifficultyConfigSO> selectedDifficulty;
    std::vector<DOrderItem> zeroMixFood, oneMixFood, multiMixFood;
    std::vector<DOrderItem> allFoods;
    int totalItems = 0;
    int totalOrders = 0;
    int noOfZeroMix = 0, noOfOneMix = 0, noOfMultiMix = 0;

    void AddOpenContainer(const Container& container);
    void AddOpenFoodItem(FoodItem& item);
    /// A copy of the shift with generated orders and pace; empty, with a line in the log, when it cannot be generated,
    /// and empty when the shift is not dynamic. The shift itself is left as it is.
    Ref<LevelConfig> LoadDifficulty(const LevelConfig& shift);
    void SelectDishDifficulty() {}
    void SelectLikeDifficulty() {}

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Validate() override;

private:
    void StartAfresh();
    /// Sums the kitchen's slots; false when it has none that are upgraded.
    bool CountUpgrades();
    int ChooseStep(Difficulty difficulty);
    void FindOpenRecipes();
    /// Why the dishes cannot be drawn, if they cannot.
    std::optional<std::string> CountDraws(Shares shares);
    void DrawDishes();
    std::vector<DOrder> SpreadOverOrders();
};
