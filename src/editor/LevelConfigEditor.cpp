/*
 * Moves a shift's settings between a LevelConfig and the editor's dropdowns and text fields.
 * InitializeData must fill the dropdowns before SetLevelConfigs selects in them, and WriteTo goes
 * the other way, through the getters. A getter for a text field reports a bad entry itself through
 * EditorUI::Say and returns nothing, so its caller just has to stop. A separate handler colours a
 * background by the choice in its dropdown.
 */
#include "editor/LevelConfigEditor.h"

#include <fmt/format.h>

#include "editor/EditorUI.h"
#include "engine/content/Fields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "framework/helpers/Utility.h"
#include "levels/data/LevelConfig.h"

REGISTER_COMPONENTS(LevelConfigEditor, DynamicLevelConfigEditor, MultiplierHandler);

namespace {

/// The number in the field, or none with the field named.
template <class Number>
std::optional<Number> Read(const TextField& field, const char* missing, const char* name) {
    // An empty field gets its own message and an unreadable one is named in a general message. In
    // both cases the user has been told by the time nullopt is returned, so callers need no
    // message of their own.
    const std::string& text = field.Value();
    if (text.empty()) {
        EditorUI::Say(missing);
        return std::nullopt;
    }
    const std::optional<Number> number = Utility::NumberIn<Number>(text);
    if (!number) EditorUI::Say(fmt::format("{} is not a number", name));
    return number;
}

// fmt writes the shortest text that reads back as the same float, so 0.1f becomes 0.1, where
// std::to_string would give 0.100000.
std::string DecimalText(float value) { return fmt::format("{}", value); }

}  // namespace

void LevelConfigEditor::Describe(Fields& fields) {
    REQUIRED_FIELDS(levelConfigDropDown, constraintDropDown, specialConstraintDropDown, levelConfigText, constraintText,
                    multiplierText, nextCustomerTimeText, curstomerVariationTimeText, firstCustomerSpawnTimeText,
                    customerWaitTimeText, initialCustomerSpawnsText);
    FIELDS(difficulty, defaultMultiplier);
}

void LevelConfigEditor::InitializeData() {
    // The position of a name is later cast straight to its enum in WriteTo. This holds as long as
    // NamesOf lists the names in the order of their values, starting from 0 and without gaps.
    const std::pair<Dropdown*, std::vector<std::string>> kinds[] = {
        {levelConfigDropDown.Get(), NamesOf<LevelTarget>()},
        {constraintDropDown.Get(), NamesOf<MainConstraint>()},
        {specialConstraintDropDown.Get(), NamesOf<SpecialConstraint>()},
    };
    for (const auto& [dropdown, names] : kinds) {
        // Emptied first, so that a second call does not list the names twice.
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
    }
    multiplierText->SetValueWithoutNotify(defaultMultiplier);
    // This dropdown may be left unset, unlike those in REQUIRED_FIELDS, hence the check.
    if (difficulty) {
        difficulty->ClearOptions();
        difficulty->AddOptions({"1", "2", "3", "4", "5"});
    }
}

// This and the next two return the position of the choice, not a checked enum value; WriteTo does
// the cast.
int LevelConfigEditor::GetLevelTarget() const { return levelConfigDropDown->value; }
int LevelConfigEditor::GetConstraint() const { return constraintDropDown->value; }
int LevelConfigEditor::GetSpecialConstraint() const { return specialConstraintDropDown->value; }

// Although const, this and the getters below open the error popup when the field is empty or not a
// number, so they suit a save and not a silent look at the value.
std::optional<int> LevelConfigEditor::GetLevelTargetValue() const {
    return Read<int>(*levelConfigText, "Level Confif is Missing", "Target Value");
}
std::optional<int> LevelConfigEditor::GetConstraintValue() const {
    return Read<int>(*constraintText, "Constraint Value  is Missing", "Constraint Value");
}
std::optional<float> LevelConfigEditor::GetNextCustomerTime() const {
    return Read<float>(*nextCustomerTimeText, "Next Customer Time is Missing", "Next Customer Time");
}
std::optional<float> LevelConfigEditor::GetCustomerVariationTime() const {
    return Read<float>(*curstomerVariationTimeText, "Customer Variation Time  is Missing", "Customer Variation Time");
}
std::optional<float> LevelConfigEditor::GetFirstCustomerSpawnTime() const {
    return Read<float>(*firstCustomerSpawnTimeText, "First Customer Spawn Time  is Missing",
                       "First Customer Spawn Time");
}
std::optional<float> LevelConfigEditor::GetCustomerWaitTime() const {
    return Read<float>(*customerWaitTimeText, "Customer Wait Time  is Missing", "Customer Wait Time");
}
std::optional<int> LevelConfigEditor::GetInitialCustomerSpawns() const {
    return Read<int>(*initialCustomerSpawnsText, "Initial Customer Spawns  is Missing", "Initial Customer Spawns");
}
std::optional<int> LevelConfigEditor::GetMultiplier() const {
    return Read<int>(*multiplierText, "Multiplier is Missing", "Multiplier");
}

void LevelConfigEditor::SetLevelConfigs(int levelTarget, int mainConstraint, int specialConstraint, int targetValue,
                                        int mainConstaintValue, float nextCustTime, float customerTimeVariation,
                                        float firstCustomerSpawnTime, int multiplier, float customerWaitTime,
                                        int initialSpawns) {
    // As a choice in the dropdowns would, so that what follows from them shows.
    levelConfigDropDown->SetValue(levelTarget);
    constraintDropDown->SetValue(mainConstraint);
    specialConstraintDropDown->SetValue(specialConstraint);
    // The texts are written after the dropdowns, so if a dropdown's change also alters one of
    // these fields, the value passed in still wins. They are set without notice, unlike the
    // dropdowns.
    levelConfigText->SetValueWithoutNotify(std::to_string(targetValue));
    constraintText->SetValueWithoutNotify(std::to_string(mainConstaintValue));
    nextCustomerTimeText->SetValueWithoutNotify(DecimalText(nextCustTime));
    curstomerVariationTimeText->SetValueWithoutNotify(DecimalText(customerTimeVariation));
    firstCustomerSpawnTimeText->SetValueWithoutNotify(DecimalText(firstCustomerSpawnTime));
    multiplierText->SetValueWithoutNotify(std::to_string(multiplier));
    customerWaitTimeText->SetValueWithoutNotify(DecimalText(customerWaitTime));
    initialCustomerSpawnsText->SetValueWithoutNotify(std::to_string(initialSpawns));
}

// Empties the text fields and leaves the dropdowns at their choice. The multiplier is emptied too,
// since its default is filled in by InitializeData and not here.
void LevelConfigEditor::Reload() {
    for (TextField* field :
         {levelConfigText.Get(), constraintText.Get(), multiplierText.Get(), nextCustomerTimeText.Get(),
          curstomerVariationTimeText.Get(), firstCustomerSpawnTimeText.Get(), customerWaitTimeText.Get(),
          initialCustomerSpawnsText.Get()}) {
        field->SetValueWithoutNotify("");
    }
}

// Reads all the fields before it writes the first one, so on false the config is exactly as it
// was. It stops at the first bad field: with both the constraint value and the multiplier empty,
// the user hears of the constraint value alone, and of the multiplier at the next attempt.
bool LevelConfigEditor::WriteTo(LevelConfig& config) const {
    const std::optional<int> targetValue = GetLevelTargetValue();
    if (!targetValue) return false;
    const std::optional<int> constraintValue = GetConstraintValue();
    if (!constraintValue) return false;
    const std::optional<float> nextCustomerTime = GetNextCustomerTime();
    if (!nextCustomerTime) return false;
    const std::optional<float> timeVariation = GetCustomerVariationTime();
    if (!timeVariation) return false;
    const std::optional<float> firstCustomerSpawnTime = GetFirstCustomerSpawnTime();
    if (!firstCustomerSpawnTime) return false;
    const std::optional<int> multiplier = GetMultiplier();
    if (!multiplier) return false;
    const std::optional<float> customerWaitTime = GetCustomerWaitTime();
    if (!customerWaitTime) return false;
    const std::optional<int> initialCustomerSpawns = GetInitialCustomerSpawns();
    if (!initialCustomerSpawns) return false;

    // From here on nothing can fail. The casts rely on the dropdown positions matching the enum
    // values, as InitializeData sets them up.
    config.levelTarget = static_cast<LevelTarget>(GetLevelTarget());
    config.mainConstraint = static_cast<MainConstraint>(GetConstraint());
    config.specialConstraint = static_cast<SpecialConstraint>(GetSpecialConstraint());
    config.targetValue = *targetValue;
    config.constraintValue = *constraintValue;
    config.nextCustomerTime = *nextCustomerTime;
    config.timeVariation = *timeVariation;
    config.firstCustomerSpawnTime = *firstCustomerSpawnTime;
    config.multiplier = *multiplier;
    config.customerWaitTime = *customerWaitTime;
    config.initialCustomerSpawns = *initialCustomerSpawns;
    return true;
}

void MultiplierHandler::Describe(Fields& fields) {
    REQUIRED_FIELDS(backGround, dropdown);
    FIELDS(paying);
    OPERATION(OnValueChanged);
}

// The first choice brings back the default colour, and the second and third show the paying
// colour. Any other position leaves the background as it is, so a choice added to the dropdown
// needs a case here.
void MultiplierHandler::OnValueChanged() {
    if (dropdown->value == 0) backGround->color = Color{};
    if (dropdown->value == 1 || dropdown->value == 2) backGround->color = paying;
}
