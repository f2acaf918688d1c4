/*
 * Shares 100 percent out over the selected dishes and links the shift's fields, its orders and the
 * menu. Adding, removing, typing and locking all end in HandleUsableEditorFoodItems, which parts
 * the selected rows into locked and open ones and has HandleProbabilities spread what the locked
 * ones leave. The inherited foodItems and probabilities are parallel lists that order generation
 * reads by index, so a dish and its field must be added and erased together.
 */
#include "editor/EditorHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/EditorFoodManager.h"
#include "editor/EditorOrderHandler.h"
#include "editor/LevelConfigEditor.h"
#include "editor/ReciepeLoader.h"
#include "editor/ShiftFiles.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "levels/data/LevelConfig.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(EditorHandler);

void EditorHandler::Describe(Fields& fields) {
    ShiftHandler::Describe(fields);
    REQUIRED_FIELDS(levelConfigEditor, orderHandler);
    OPERATION(LoadLevel);
    OPERATION(SaveLevel);
    OPERATION(ResetEverything);
    OPERATION(CloseUnorderedDishes);
}

LevelConfigEditor& EditorHandler::ConfigEditor() const { return *levelConfigEditor; }

// The share is rounded down over an even number of parts and the last dish takes the remainder, so
// the sum is exactly 100. Three dishes give 100 / 4 = 25 and so 25, 25, 50; a single dish has a
// share of 50 but gets 100 - 50 * 0 = 100.
std::vector<int> EditorHandler::InitialSplit(int dishes) {
    if (dishes <= 0) return {};
    const int share = 100 / (dishes + dishes % 2);
    std::vector<int> split(dishes, share);
    split.back() = 100 - share * (dishes - 1);
    return split;
}

void EditorHandler::ShowLevel(const LevelConfig& /*config*/, ShiftNumber number) {
    ReciepeLoader::instance->SelectRestaurant(number.region, RestaurantIndexOf(number));
}

void EditorHandler::LoadOrderData(const LevelConfig& levelConfig) { orderHandler->LoadOrders(levelConfig.orders); }

void EditorHandler::SetOrderData(LevelConfig& levelConfig) {
    levelConfig.orders = orderHandler->GetAllGeneratedOrders();
}

void EditorHandler::ResetEverything() {
    ReciepeLoader::instance->Reload();
    orderHandler->Reload();
    ShiftHandler::ResetEverything();
    // The rows were rebuilt for the shift that was named; with the name gone, every dish may be chosen.
    CloseUnorderedDishes();
}

void EditorHandler::AddItem(FoodItem& item, TextField& probability) {
    AddItemOnInitialize(item, probability);
    HandleUsableEditorFoodItems();
}

void EditorHandler::RemoveFromList(FoodItem& item, TextField& probability) {
    probability.SetValueWithoutNotify("0");
    std::erase(foodItems, Ref<FoodItem>(&item));
    std::erase(probabilities, Ref<TextField>(&probability));
    HandleUsableEditorFoodItems();
}

// The row is locked before the shares are worked out again, since HandleProbabilities would
// overwrite the typed value of an open row. With the other selected rows holding 70, a typed 45 is
// kept as 30 and the note tells why.
void EditorHandler::OnValueChanged(EditorFoodItem& item) {
    item.lockToggle->SetIsOnWithoutNotify(true);
    item.lockImage->SetActive(true);
    const int typed = item.Probability();
    const int kept = ClampMaxChange(item, typed);
    item.SetProbability(kept);
    item.SetNote(kept < typed ? fmt::format("at most {}: others hold {}", kept, 100 - kept) : "");
    HandleUsableEditorFoodItems();
}

int EditorHandler::ClampMaxChange(const EditorFoodItem& item, int value) const {
    int others = 0;
    for (const Ref<EditorFoodItem>& row : editorFoodItems) {
        if (row.Get() != &item && row->IsSelected()) others += row->Probability();
    }
    // The inner max keeps the upper bound at 0 when the others exceed 100, because std::clamp is
    // undefined with an upper bound below the lower one.
    return std::clamp(value, 0, std::max(0, 100 - others));
}

std::optional<ShiftNumber> EditorHandler::ShiftOfMenu() const {
    const std::optional<ShiftNumber> number = FindTableShift(levelName->Value());
    const ReciepeLoader& menu = *ReciepeLoader::instance;
    const bool isShown = number && menu.regionDropDown->value == number->region &&
                         menu.restaurantDropDown->value == RestaurantIndexOf(*number);
    return isShown ? number : std::nullopt;
}

void EditorHandler::CloseUnorderedDishes() {
    const std::optional<ShiftNumber> number = ShiftOfMenu();
    for (const Ref<EditorFoodItem>& row : editorFoodItems) {
        const std::vector<std::string> reasons =
            number ? EditorFoodManager::instance->WhyNotOrderedAt(*row->item, *number) : std::vector<std::string>{};
        if (!reasons.empty()) {
            // Recorded at the first closing only: a later pass finds the tick already off and
            // would forget that the dish had been selected.
            if (!row->isClosed) row->wasSelected = row->IsSelected();
            row->isClosed = true;
            row->SetNote(reasons.front());
            row->tickMark->SetActive(false);
            row->lockToggle->SetIsOnWithoutNotify(false);
            row->lockImage->SetActive(false);
            row->probability->interactable = false;
            row->SetProbability(0);
            std::erase(foodItems, row->item);
            std::erase(probabilities, row->probability);
        } else if (row->isClosed) {
            row->isClosed = false;
            row->SetNote("");
            // A dish that was not selected before stays off. One that was comes back at 0 percent
            // and gets its share from the call after the loop.
            if (!std::exchange(row->wasSelected, false)) continue;
            row->tickMark->SetActive(true);
            row->probability->interactable = true;
            AddItemOnInitialize(*row->item, *row->probability);
        }
    }
    HandleUsableEditorFoodItems();
}

void EditorHandler::HandleUsableEditorFoodItems() {
    usableItems.clear();
    usedAmount = 0;
    for (const Ref<EditorFoodItem>& row : editorFoodItems) {
        if (!row->IsSelected()) continue;
        if (row->IsLocked()) {
            usedAmount += row->Probability();
        } else {
            usableItems.push_back(row);
        }
    }
    HandleProbabilities();
}

void EditorHandler::HandleProbabilities() {
    if (usableItems.empty()) return;
    // With 35 locked and three open rows, rest is 65, even is 64 and share is 64 / 4 = 16; the
    // last row gets 65 - 2 * 16 = 33, which brings the total to 100.
    const int rest = 100 - usedAmount;
    const int even = rest - rest % 2;
    const auto count = static_cast<int>(usableItems.size());
    const int share = even / (count + count % 2);
    for (const Ref<EditorFoodItem>& row : usableItems) row->SetProbability(share);
    usableItems.back()->SetProbability(rest - share * (count - 1));
}
