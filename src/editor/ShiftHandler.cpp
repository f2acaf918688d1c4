#include "editor/ShiftHandler.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>

#include "editor/EditorOrder.h"
#include "editor/EditorOrderHandler.h"
#include "editor/EditorUI.h"
#include "editor/LevelConfigEditor.h"
#include "editor/ReciepeLoader.h"
#include "editor/ShiftFiles.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/outside/Outside.h"
#include "engine/ui/TextField.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/LevelFile.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/rules/CheckedShift.h"
#include "play/kitchen/FoodData.h"
#include "play/kitchen/FoodItem.h"
#include "services/packages/AssetsManager.h"

namespace {

void CopyShift(const LevelConfig& from, LevelConfig& to) {
    to.levelTarget = from.levelTarget;
    to.targetValue = from.targetValue;
    to.mainConstraint = from.mainConstraint;
    to.constraintValue = from.constraintValue;
    to.specialConstraint = from.specialConstraint;
    to.multiplier = from.multiplier;
    to.orders = from.orders;
    to.initialCustomerSpawns = from.initialCustomerSpawns;
    to.customerWaitTime = from.customerWaitTime;
    to.nextCustomerTime = from.nextCustomerTime;
    to.timeVariation = from.timeVariation;
    to.firstCustomerSpawnTime = from.firstCustomerSpawnTime;
    to.isDynamic = from.isDynamic;
    to.difficulty = from.difficulty;
}

/// What keeps the editor from showing the shift whole, in one line: more orders than it holds, an order with more
/// dishes than a card has places, or a dish that the menu lacks, in the words of the content build. Empty when
/// nothing does.
std::string Unshowable(const LevelConfig& config, const FoodData& menu) {
    if (std::ssize(config.orders) > EditorOrderHandler::MOST_ORDERS) {
        return fmt::format("orders: {} of them, and the editor holds {} at most", config.orders.size(),
                           EditorOrderHandler::MOST_ORDERS);
    }
    for (size_t i = 0; i < config.orders.size(); ++i) {
        const std::vector<OrderItem>& items = config.orders[i].orderItems;
        if (std::ssize(items) > EditorOrder::MOST_DISHES) {
            return fmt::format("order {}: {} dishes, and a card holds {} at most", i + 1, items.size(),
                               EditorOrder::MOST_DISHES);
        }
        for (const OrderItem& item : items) {
            const bool isOnMenu = item.foodID >= 0 && item.foodID < std::ssize(menu.foodItems) &&
                                  item.reciepeIndex >= 0 &&
                                  item.reciepeIndex < std::ssize(menu.foodItems[item.foodID]->recipes);
            if (!isOnMenu)
                return fmt::format("order {}: no food {} with a recipe {}", i + 1, item.foodID, item.reciepeIndex);
        }
    }
    return "";
}

/// Whether the orders are shuffled, and how hard the shift is, as the file that a generated shift replaces says.
void KeepFromReplaced(const std::filesystem::path& file, LevelConfig& config) {
    if (!std::filesystem::is_regular_file(file)) return;
    try {
        LevelConfig& replaced = ReadShiftFile(file);
        config.isDynamic = replaced.isDynamic;
        config.difficulty = replaced.difficulty;
        replaced.Object().DestroyNow();
    } catch (const ContentError&) {
        // A file that cannot be read has nothing to keep, and is replaced whole.
    }
}

/// The build counts orders from 0, as the file does; the editor numbers its cards from 1.
std::string CountedAsCards(const std::string& message) {
    static const std::regex ORDER(R"(^orders\[(\d+)\])");
    std::smatch found;
    if (!std::regex_search(message, found, ORDER)) return message;
    return fmt::format("order {}{}", std::stoi(found[1]) + 1, found.suffix().str());
}

/// What the content build's rules refuse in the shift, in their words, one line each; empty when they refuse nothing.
std::string RuleBreaks(const LevelConfig& config, ShiftNumber number, const std::string& name) {
    ContentCheck check{Resources::Shipped(), {}};
    const RestaurantConfig& restaurant = RestaurantOf(number);
    const CheckedShift shift{check, number, restaurant, LevelConfig::PathOf(name), config};
    CheckShiftGoal(shift);
    CheckShiftOrders(shift, *LoadFoods(restaurant));
    std::vector<std::string> messages;
    for (const ContentProblem& problem : check.problems) messages.push_back(CountedAsCards(problem.message));
    return fmt::format("{}", fmt::join(messages, "\n"));
}

}  // namespace

void ShiftHandler::Describe(Fields& fields) { REQUIRED_FIELDS(levelName); }

std::filesystem::path ShiftHandler::LevelFolder() {
    const std::string folder = Outside::Get().Configured("levelFolder");
    return folder.empty() ? std::filesystem::path("content") / "levels" : std::filesystem::path(folder);
}

void ShiftHandler::LoadLevel() {
    const std::string name = levelName->Value();
    if (name.empty()) return EditorUI::Say("Level File Name Is NOT Available");
    const std::optional<ShiftNumber> number = FindTableShift(name);
    const std::filesystem::path file = number ? LevelFolder() / ShiftFileName(*number) : "";
    if (!number || !std::filesystem::is_regular_file(file)) {
        levelName->SetValueWithoutNotify("");
        return EditorUI::Say("Level Is Not Available ");
    }
    WithFoodsOf(RestaurantOf(*number), [this, name, number = *number, file] { Show(name, number, file); });
}

void ShiftHandler::Show(const std::string& name, ShiftNumber number, const std::filesystem::path& file) {
    // A refused shift leaves the editor as a reset does: nothing of the shift before stays under its name, to be
    // saved over it.
    const auto refuse = [this](const std::string& why) {
        ResetEverything();
        EditorUI::Say(why);
    };
    LevelConfig* read = nullptr;
    try {
        read = &ReadShiftFile(file);
    } catch (const ContentError& error) {
        return refuse(error.what());
    }
    if (const std::string problem = Unshowable(*read, *LoadFoods(RestaurantOf(number))); !problem.empty()) {
        read->Object().DestroyNow();
        return refuse(problem);
    }

    if (loadedAsset) loadedAsset->Object().Destroy();
    loadedAsset = read;
    loadedName = name;
    ordersOf = &RestaurantOf(number);
    const LevelConfig& config = *read;
    ConfigEditor().SetLevelConfigs(static_cast<int>(config.levelTarget), static_cast<int>(config.mainConstraint),
                                   static_cast<int>(config.specialConstraint), config.targetValue,
                                   config.constraintValue, config.nextCustomerTime, config.timeVariation,
                                   config.firstCustomerSpawnTime, config.multiplier, config.customerWaitTime,
                                   config.initialCustomerSpawns);
    ShowLevel(config, number);
    LoadOrderData(config);
    isLoaded = true;
    isGenerated = false;
}

void ShiftHandler::SaveLevel() {
    const std::string name = levelName->Value();
    if (name.empty()) return EditorUI::Say("Level File Name Is NOT Available");
    if (!isLoaded && !isGenerated) return EditorUI::Say("Load a shift or generate one before saving");
    GenerateLevelObject(name);
}

void ShiftHandler::GenerateLevelObject(const std::string& fileName) {
    const std::optional<ShiftNumber> number = FindTableShift(fileName);
    if (!number) return EditorUI::Say("Level Is Not Available ");
    // The orders name dishes by their place on one menu, and would name others on another.
    const RestaurantConfig& restaurant = RestaurantOf(*number);
    if (ordersOf && ordersOf->restaurantID != restaurant.restaurantID) {
        return EditorUI::Say(fmt::format("Not saved: the orders are of {}, and {} is a shift of {}",
                                         ordersOf->restaurantName, fileName, restaurant.restaurantName));
    }
    const std::filesystem::path file = LevelFolder() / ShiftFileName(*number);
    WithFoodsOf(restaurant, [this, fileName, number = *number, file] { Save(fileName, number, file); });
}

void ShiftHandler::Save(const std::string& name, ShiftNumber number, const std::filesystem::path& file) {
    // A loaded shift keeps what the editor does not show; a generated one keeps the order and difficulty of the
    // shift that it replaces.
    LevelConfig config;
    if (isLoaded) CopyShift(*loadedAsset, config);
    if (isGenerated) KeepFromReplaced(file, config);
    if (!SetLevelData(config)) return;
    if (const std::string problems = RuleBreaks(config, number, name); !problems.empty()) {
        return EditorUI::Say(problems);
    }

    const std::string text = LevelFileText(config);
    if (name != loadedName && std::filesystem::exists(file)) {
        return EditorUI::instance->savePrompt->Ask(fmt::format("Replace the shift {}?", name),
                                                   [this, name, file, text] { Write(name, file, text); });
    }
    Write(name, file, text);
}

void ShiftHandler::WithFoodsOf(const RestaurantConfig& restaurant, std::function<void()> goOn) {
    fetching.Stop();
    if (IsAtHand(restaurant)) return goOn();
    fetching = StartRoutine(Fetch(restaurant.restaurantID, restaurant.restaurantName, std::move(goOn)));
}

Routine ShiftHandler::Fetch(std::string restaurantID, std::string restaurantName, std::function<void()> goOn) {
    AssetsManager& packages = *AssetsManager::instance;
    // The list tells whether the stored package is the current one; without it, the stored one serves.
    if (!packages.assetBundleDataResponse) {
        packages.RefreshList();
        co_await Until([&] { return !packages.IsComing(restaurantID); });
    }
    packages.LoadOrDownloadRestaurant({restaurantID});
    co_await Until([&] { return !packages.IsComing(restaurantID); });
    if (!packages.IsAssetLoaded(restaurantID)) {
        co_return EditorUI::Say(fmt::format(
            "{} cannot be opened: no package of it is stored, and none could be downloaded", restaurantName));
    }
    // What goes on may ask for foods again, and finds them at hand.
    fetching = {};
    goOn();
}

void ShiftHandler::Write(const std::string& name, const std::filesystem::path& file, const std::string& text) {
    try {
        // Listed first: a shift saved but not listed would be drafted over, one listed but not saved only kept.
        MarkEdited(LevelFolder(), name);
        ReplaceFile(file, text);
    } catch (const std::exception& error) {
        return EditorUI::Say(fmt::format("Not saved: {}", error.what()));
    }
    ResetEverything();
    EditorUI::Say(fmt::format("Saved {}", name));
}

void ShiftHandler::ResetEverything() {
    ConfigEditor().Reload();
    levelName->SetValueWithoutNotify("");
    if (loadedAsset) loadedAsset->Object().Destroy();
    loadedAsset = nullptr;
    loadedName.clear();
    ordersOf = nullptr;
    isLoaded = isGenerated = false;
}

bool ShiftHandler::SetLevelData(LevelConfig& levelConfig) {
    if (!ConfigEditor().WriteTo(levelConfig)) return false;
    SetOrderData(levelConfig);
    return true;
}

void ShiftHandler::AddEditorFoodItem(EditorFoodItem& row) { editorFoodItems.emplace_back(&row); }

void ShiftHandler::AddItem(FoodItem& item, TextField& probability) {
    foodItems.emplace_back(&item);
    probabilities.emplace_back(&probability);
}

void ShiftHandler::ClearList() {
    foodItems.clear();
    probabilities.clear();
    editorFoodItems.clear();
}
