/*
 * Turns the chosen difficulty into the pace values and dish total of a generated shift.
 * `OnGenerate` first has `HandleFactors` copy or draw the values into members, then
 * `SetFactorsToFields` writes them into the editor's text fields. The two steps share only those
 * members, so the order matters.
 */
#include "editor/DifficultyHandler.h"

#include <fmt/format.h>

#include <cmath>

#include "editor/EditorOrderHandler.h"
#include "editor/LevelConfigEditor.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"

REGISTER_COMPONENTS(DifficultyHandler);

void DifficultyPreset::Describe(Fields& fields) {
    FIELDS(initialCustomerSpawns, firstCustomerSpawnTime, customerWaitTime, timeVariation, nextCustomerTime, density);
}

void DifficultyHandler::Describe(Fields& fields) { REQUIRED_FIELDS(levelConfigEditor, editorOrderHandler, presets); }

void DifficultyHandler::OnGenerate() {
    HandleFactors();
    // `atoi` gives 0 for an empty field, which makes the total 0 dishes.
    SetFactorsToFields(std::atoi(editorOrderHandler->totalOrdersText->Value().c_str()));
}

void DifficultyHandler::HandleFactors() {
    leveldifficulty = std::atoi(levelConfigEditor->difficulty->Chosen().c_str());
    density = 0;
    // Difficulty counts from 1, so difficulty 3 uses `presets[2]`. Outside the range the density
    // stays 0, and with it the dish total, while the pace members keep their previous values.
    if (leveldifficulty < 1 || leveldifficulty > std::ssize(presets)) return;
    const DifficultyPreset& preset = presets[leveldifficulty - 1];
    HandleCustomerSpawns(preset);
    HandleFirstCustomerSpawnTime(preset);
    HandleCustomerWaitTime(preset);
    HandleCustomerTimeVariation(preset);
    HandleNextCustomerTime(preset);
    HandleFoodDensity(preset);
}

void DifficultyHandler::HandleCustomerWaitTime(const DifficultyPreset& preset) {
    const auto low = static_cast<int>(preset.customerWaitTime.x);
    // The upper bound of `Range` is exclusive, hence the added 1: a preset of 20 to 30 can yield
    // 30 itself.
    customerWaitTime = static_cast<float>(Random::Shared().Range(low, static_cast<int>(preset.customerWaitTime.y) + 1));
}

void DifficultyHandler::HandleCustomerTimeVariation(const DifficultyPreset& preset) {
    // To the hundredth of a second, as a developer would type it.
    customerTimeVariation = std::round(Random::Shared().Within(preset.timeVariation) * 100) / 100;
}

void DifficultyHandler::HandleFoodDensity(const DifficultyPreset& preset) {
    density = Random::Shared().Within(preset.density);
}

// The cast cuts off the fraction: a density of 1.5 for 7 orders gives 10.5, so 10 dishes.
int DifficultyHandler::TotalItems(int orders) const { return static_cast<int>(density * static_cast<float>(orders)); }

void DifficultyHandler::SetFactorsToFields(int orders) {
    // The total is replaced on every call, unlike the pace fields below, because it follows from
    // the number of orders.
    editorOrderHandler->totalItemsText->SetValueWithoutNotify(std::to_string(TotalItems(orders)));
    // What the developer has typed stays; the preset fills the fields left empty.
    const auto fill = [](TextField& field, const std::string& value) {
        if (field.Value().empty()) field.SetValueWithoutNotify(value);
    };
    // fmt writes the shortest text that reads back as the same float: "2.5", where
    // `std::to_string` would give "2.500000".
    const auto decimal = [](float value) { return fmt::format("{}", value); };
    LevelConfigEditor& fields = *levelConfigEditor;
    fill(*fields.initialCustomerSpawnsText, std::to_string(initialCustomerSpawns));
    fill(*fields.firstCustomerSpawnTimeText, decimal(firstCustomerSpawnTime));
    fill(*fields.customerWaitTimeText, decimal(customerWaitTime));
    fill(*fields.curstomerVariationTimeText, decimal(customerTimeVariation));
    fill(*fields.nextCustomerTimeText, decimal(nextCustomerTime));
}
