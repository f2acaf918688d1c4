/*
 * Fits the dynamic level editor into `ShiftHandler`: it supplies the field editor, resets its own
 * recipe list and order fields along with the base, and shows a shift by selecting its restaurant.
 * The order handler beside it checks a selection and two typed numbers, and reports problems
 * through `EditorUI::Say`.
 */
#include "editor/DynamicEditorHandler.h"

#include <algorithm>

#include "editor/EditorOrderHandler.h"
#include "editor/EditorUI.h"
#include "editor/LevelConfigEditor.h"
#include "editor/ReciepeLoader.h"
#include "editor/ShiftFiles.h"
#include "engine/content/Fields.h"
#include "engine/ui/TextField.h"
#include "framework/helpers/Utility.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(DynamicEditorOrderHandler, DynamicEditorHandler);

void DynamicEditorOrderHandler::Describe(Fields& fields) { REQUIRED_FIELDS(totalOrdersText, foodDensityText); }

void DynamicEditorOrderHandler::Reload() {
    foodDensityText->SetValueWithoutNotify("");
    totalOrdersText->SetValueWithoutNotify("");
}

bool DynamicEditorOrderHandler::CheckForValidation() {
    // The typed numbers are looked at only once the selection adds up.
    return EditorOrderHandler::SelectionAddsUp() && CheckForOrderAndItem();
}

bool DynamicEditorOrderHandler::CheckForOrderAndItem() {
    if (totalOrdersText->Value().empty() || foodDensityText->Value().empty()) {
        EditorUI::Say("Total Order And Total Item Must Be Entered To Generate Level");
        return false;
    }
    const std::optional<int> orders = Utility::NumberIn<int>(totalOrdersText->Value());
    const std::optional<int> density = Utility::NumberIn<int>(foodDensityText->Value());
    // Must come before the comparison with 0, as an empty optional can't be dereferenced.
    if (!orders || !density) return false;
    if (*orders == 0 || *density == 0) {
        EditorUI::Say("Total Order must Greater Than 0 & total Item must be between 1.0 to 3.0");
        return false;
    }
    return true;
}

void DynamicEditorHandler::Describe(Fields& fields) {
    ShiftHandler::Describe(fields);
    REQUIRED_FIELDS(levelConfigEditor, orderHandler);
    OPERATION(LoadLevel);
    OPERATION(SaveLevel);
    OPERATION(ResetEverything);
}

// Defined here because the header only declares the editor's type, and the conversion to its base
// needs the full definition.
LevelConfigEditor& DynamicEditorHandler::ConfigEditor() const { return *levelConfigEditor; }

void DynamicEditorHandler::ResetEverything() {
    DynamicReciepeLoader::instance->Reload();
    orderHandler->Reload();
    // The qualified name runs the base's reset directly; an unqualified call would come back to
    // this override.
    ShiftHandler::ResetEverything();
}

// `foodItems` and `probabilities` run in parallel, so the dish at position 2 takes
// `probabilities[2]` with it. The position has to be worked out before the dish is erased, which
// invalidates `selected`. A dish that isn't selected changes neither list.
void DynamicEditorHandler::RemoveFromList(FoodItem& item) {
    const auto selected = std::ranges::find(foodItems, Ref<FoodItem>(&item));
    if (selected == foodItems.end()) return;
    probabilities.erase(probabilities.begin() + (selected - foodItems.begin()));
    foodItems.erase(selected);
}

void DynamicEditorHandler::ShowLevel(const LevelConfig& /*config*/, ShiftNumber number) {
    DynamicReciepeLoader::instance->SelectRestaurant(number.region, RestaurantIndexOf(number));
}
