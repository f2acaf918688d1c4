#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Dropdown;
class Image;
class LevelConfig;
class TextField;

/// The fields of a shift's target, limit, rule, pay and pace. A field that is empty or not a number is reported by
/// name when it is read.
class LevelConfigEditor : public Component {
public:
    /// Options "1" to "5"; none in the dynamic editor.
    Ref<Dropdown> difficulty;
    Ref<Dropdown> levelConfigDropDown;
    Ref<Dropdown> constraintDropDown;
    Ref<Dropdown> specialConstraintDropDown;
    Ref<TextField> levelConfigText;
    Ref<TextField> constraintText;
    Ref<TextField> multiplierText;
    Ref<TextField> nextCustomerTimeText;
    Ref<TextField> curstomerVariationTimeText;
    Ref<TextField> firstCustomerSpawnTimeText;
    Ref<TextField> customerWaitTimeText;
    Ref<TextField> initialCustomerSpawnsText;
    /// What the multiplier shows from the start; the dynamic editor has none.
    std::string defaultMultiplier;

    void InitializeData();
    int GetLevelTarget() const;
    int GetConstraint() const;
    int GetSpecialConstraint() const;
    std::optional<int> GetLevelTargetValue() const;
    std::optional<int> GetConstraintValue() const;
    std::optional<float> GetNextCustomerTime() const;
    std::optional<float> GetCustomerVariationTime() const;
    std::optional<float> GetFirstCustomerSpawnTime() const;
    std::optional<float> GetCustomerWaitTime() const;
    std::optional<int> GetInitialCustomerSpawns() const;
    std::optional<int> GetMultiplier() const;
    void SetLevelConfigs(int levelTarget, int mainConstraint, int specialConstraint, int targetValue,
                         int mainConstaintValue, float nextCustTime, float customerTimeVariation,
                         float firstCustomerSpawnTime, int multiplier, float customerWaitTime, int initialSpawns);
    /// Empties the eight fields, the multiplier too.
    void Reload();
    /// Writes the eleven fields into the shift, in this order; false, with the first field that is refused named, and
    /// nothing written, when a field is empty or not a number.
    bool WriteTo(LevelConfig& config) const;

    void Describe(Fields& fields) override;

protected:
    // Once, so that going to the other screen and back keeps what the fields show.
    void Awake() override { InitializeData(); }
};

/// The same fields without the difficulty.
class DynamicLevelConfigEditor final : public LevelConfigEditor {};

/// Tints the background of the multiplier while the target is one that the multiplier pays.
class MultiplierHandler final : public Component {
public:
    Ref<Image> backGround;
    Ref<Dropdown> dropdown;
    Color paying;

    void OnValueChanged();

    void Describe(Fields& fields) override;
};
