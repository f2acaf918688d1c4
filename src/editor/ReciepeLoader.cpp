/*
 * Turns the chosen region and restaurant into rows of dishes that the shift handler can select
 * from. A change in a dropdown is first checked against the orders in hand, then the old rows go,
 * the handler makes sure that the restaurant's foods are at hand, and only then are the rows made.
 * The handler keeps lists of the same rows, dishes and probability fields, so both sides are
 * emptied and filled together. The dynamic loader shares this path and differs in the rows it
 * makes.
 */
#include "editor/ReciepeLoader.h"

#include <fmt/format.h>

#include "editor/DynamicEditorHandler.h"
#include "editor/EditorFoodManager.h"
#include "editor/EditorHandler.h"
#include "editor/EditorUI.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "framework/helpers/Utility.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"

REGISTER_COMPONENTS(EditorFoodItem, ReciepeLoader, DynamicReciepeLoader);

namespace {

/// The restaurant at that place of the dropdowns; none where the region has none there.
const RestaurantConfig* RestaurantAt(int region, int restaurant) {
    // The region is not checked here and must be one that the manager has; only the restaurant's
    // place is held to the list's range.
    const std::vector<Ref<RestaurantConfig>>& configs = RestaurantManager::instance->HolderOf(region).configs;
    return restaurant >= 0 && restaurant < std::ssize(configs) ? configs[restaurant].Get() : nullptr;
}

}  // namespace

void EditorFoodItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(foodPos, probability, tickMark, lockImage, lockToggle, note);
    FIELDS(item);
    OPERATION(OnClicked);
    OPERATION(OnLock);
    OPERATION(OnValueChanged);
}

bool EditorFoodItem::IsSelected() const { return tickMark->IsActiveSelf(); }

bool EditorFoodItem::IsLocked() const { return lockToggle->isOn; }

int EditorFoodItem::Probability() const { return Utility::NumberIn<int>(probability->Value()).value_or(0); }

// Set silently, so that a number put in by code does not run OnValueChanged as an edit would.
void EditorFoodItem::SetProbability(int value) { probability->SetValueWithoutNotify(std::to_string(value)); }

void EditorFoodItem::SetNote(const std::string& text) { note->text = text; }

// A closed row ignores clicks, and so does one both selected and locked, which must be unlocked
// before it can be dropped. The tick is the only record of the selection, so it changes together
// with the handler's list.
void EditorFoodItem::OnClicked() {
    if (isClosed || (IsSelected() && IsLocked())) return;
    EditorHandler& handler = *EditorHandler::instance;
    SetNote("");
    if (IsSelected()) {
        probability->interactable = false;
        tickMark->SetActive(false);
        handler.RemoveFromList(*item, *probability);
    } else {
        probability->interactable = true;
        tickMark->SetActive(true);
        handler.AddItem(*item, *probability);
    }
}

// The probability can be typed only while the lock is off, and the handler is told after the row
// shows its new state. Unlocking also clears the note.
void EditorFoodItem::OnLock() {
    if (!lockToggle->isOn) SetNote("");
    lockImage->SetActive(lockToggle->isOn);
    probability->interactable = !lockToggle->isOn;
    EditorHandler::instance->HandleUsableEditorFoodItems();
}

void EditorFoodItem::OnValueChanged() { EditorHandler::instance->OnValueChanged(*this); }

void ReciepeLoader::Describe(Fields& fields) {
    REQUIRED_FIELDS(regionDropDown, restaurantDropDown, editorFoodItem, recipeContent, handler);
    OPERATION(LoadRestaurants);
    OPERATION(LoadFoods);
}

void ReciepeLoader::Awake() { instance = this; }

// Both screens list their menus through the one food manager: a screen shown again takes its own menu back, so that
// what its cards and its chooser make is of the menu that it lists.
void ReciepeLoader::OnEnable() {
    // Until a first menu has been loaded there is nothing to take back; Start does the first
    // listing.
    const Ref<EditorFoodManager> foods = EditorFoodManager::instance;
    if (!foods || !foods->restaurant) return;
    const RestaurantConfig* listed = RestaurantAt(listedRegion, listedRestaurant);
    // One that is still coming is taken when it comes.
    if (listed && foods->restaurant->restaurantID != listed->restaurantID && IsAtHand(*listed)) {
        // The rows of this screen are still in place, so only the food manager's data is loaded
        // again.
        foods->LoadFoodData(*listed);
    }
}

void ReciepeLoader::InitializeValues() {
    regionDropDown->ClearOptions();
    regionDropDown->AddOptions(RestaurantManager::instance->GetAllRegionNames());
    LoadRestaurants();
}

void ReciepeLoader::LoadRestaurants() {
    // A new region is judged by its first restaurant, place 0. The check comes before the options
    // are cleared, because a refusal puts back the listed restaurant's place, which counts in the
    // old options.
    if (!MayList(regionDropDown->value, 0)) return;
    restaurantDropDown->ClearOptions();
    restaurantDropDown->AddOptions(RestaurantManager::instance->GetAllRestaurantsInRegion(regionDropDown->value));
    LoadFoods();
}

// Both dropdowns are set silently and the menu is listed once at the end; a notified change of
// region would list that region's first restaurant on the way. The options are refilled before the
// place is set, as the place counts in the new region's list. The check in LoadFoods still
// applies.
void ReciepeLoader::SelectRestaurant(int region, int restaurant) {
    if (regionDropDown->value != region) {
        regionDropDown->SetValueWithoutNotify(region);
        restaurantDropDown->ClearOptions();
        restaurantDropDown->AddOptions(RestaurantManager::instance->GetAllRestaurantsInRegion(region));
    }
    restaurantDropDown->SetValueWithoutNotify(restaurant);
    LoadFoods();
}

void ReciepeLoader::LoadFoods() {
    if (!MayList(regionDropDown->value, restaurantDropDown->value)) return;
    // Recorded before the foods arrive, so that a refused choice and a screen shown again go by
    // the latest accepted choice.
    listedRegion = regionDropDown->value;
    listedRestaurant = restaurantDropDown->value;
    // The handler lets go of its rows and dishes before they are destroyed below.
    handler->ClearList();
    ResetReciepeContent();
    const RestaurantConfig* listed = RestaurantAt(listedRegion, listedRestaurant);
    if (!listed) return;
    const RestaurantConfig& restaurant = *listed;
    // The rest runs at once when the foods are at hand, and otherwise after this call has
    // returned. A later choice stops a fetch still under way, so its rows are not added to the
    // newer menu.
    handler->WithFoodsOf(restaurant, [this, &restaurant] {
        EditorFoodManager::instance->LoadFoodData(restaurant);
        SpawnRows();
    });
}

bool ReciepeLoader::MayList(int region, int restaurant) {
    // Orders bind the choice only where the handler is an EditorHandler; with any other handler
    // the cast gives none and every choice passes.
    const Ref<EditorHandler> main = handler.As<EditorHandler>();
    const RestaurantConfig* ordersOf = main ? main->ordersOf : nullptr;
    if (!ordersOf) return true;
    const RestaurantConfig* chosen = RestaurantAt(region, restaurant);
    if (chosen && chosen->restaurantID == ordersOf->restaurantID) return true;
    // Silent, as a notified change would start another listing from within this refusal.
    regionDropDown->SetValueWithoutNotify(listedRegion);
    restaurantDropDown->SetValueWithoutNotify(listedRestaurant);
    EditorUI::Say(
        fmt::format("The orders are of {}: Reset before choosing another restaurant", ordersOf->restaurantName));
    return false;
}

void ReciepeLoader::SpawnRows() {
    const std::vector<Ref<FoodItem>> dishes = EditorFoodManager::instance->GetAllDishes();
    // The split is read by the dish's place: dishes[3] starts with split[3].
    const std::vector<int> split = EditorHandler::InitialSplit(static_cast<int>(dishes.size()));
    for (size_t i = 0; i < dishes.size(); ++i) SpawnEditorFoodItem(*dishes[i], split[i]);
    // Comes after the loop, when the handler knows every row.
    if (const Ref<EditorHandler> main = handler.As<EditorHandler>()) main->CloseUnorderedDishes();
}

void ReciepeLoader::ResetReciepeContent() {
    // The children are copied into a list first, since destroying a row changes them. Each row's
    // dish is despawned before the row itself goes.
    const std::vector<Ref<SceneObject>> rows = recipeContent->Children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (const Ref<EditorFoodItem> shown = (*row)->GetComponent<EditorFoodItem>(); shown && shown->item) {
            shown->item->DeSpawnSelf();
        }
        (*row)->DestroyNow();
    }
}

// The row takes over a dish that is already made and keeps it until ResetReciepeContent despawns
// it. The handler gets the field itself rather than a number, so the value set at the end is seen
// there too.
void ReciepeLoader::SpawnEditorFoodItem(FoodItem& f, int probability) {
    const Ref<EditorFoodItem> row = Pool::Spawn(editorFoodItem, recipeContent.Get());
    handler->AddEditorFoodItem(*row);
    if (const Ref<EditorHandler> main = handler.As<EditorHandler>()) main->AddItemOnInitialize(f, *row->probability);
    EditorFoodManager::PlaceIn(f, *row->foodPos);
    IncreaseFoodSpriteOrder(f);
    row->item = &f;
    row->SetProbability(probability);
}

void ReciepeLoader::IncreaseFoodSpriteOrder(FoodItem& food) {
    food.SetDrawOrder(EditorFoodManager::instance->drawOrder + RAISED_BY);
}

// This class has an instance of its own that hides the base's, so the base's instance is left to
// the other loader.
void DynamicReciepeLoader::Awake() { instance = this; }

void DynamicReciepeLoader::SpawnRows() {
    for (const Ref<FoodItem>& food : EditorFoodManager::instance->GetAllFoods()) {
        const Ref<EditorFoodItem> row = Pool::Spawn(editorFoodItem, recipeContent.Get());
        EditorFoodManager::PlaceIn(*food, *row->foodPos);
        row->item = food;
        handler->AddEditorFoodItem(*row);
        // Every food starts out selected: it goes into the handler's list and its tick is shown
        // together, so the first click on the row removes it.
        handler->AddItem(*food, *row->probability);
        row->tickMark->SetActive(true);
    }
}
