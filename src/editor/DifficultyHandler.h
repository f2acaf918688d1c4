#pragma once

#include <vector>

#include "engine/scene/Component.h"

class EditorOrderHandler;
class LevelConfigEditor;

/// The pace and the dishes per customer of one difficulty of generated shifts. Ranges are drawn from uniformly; that of
/// the patience in whole seconds, both ends included.
struct DifficultyPreset {
    int initialCustomerSpawns = 0;
    float firstCustomerSpawnTime = 0;
    Vec2 customerWaitTime{0};
    Vec2 timeVariation{0};
    float nextCustomerTime = 0;
    Vec2 density{0};

    void Describe(Fields& fields);
};

/// Fills the pace fields and the number of dishes of a generated shift from the chosen difficulty, 1 to 5.
class DifficultyHandler final : public Component {
public:
    static inline Ref<DifficultyHandler> instance;

    Ref<LevelConfigEditor> levelConfigEditor;
    Ref<EditorOrderHandler> editorOrderHandler;
    /// Difficulties 1 to 5.
    std::vector<DifficultyPreset> presets;
    int leveldifficulty = 1;
    int initialCustomerSpawns = 0;
    float customerWaitTime = 0;
    float firstCustomerSpawnTime = 0;
    float customerTimeVariation = 0;
    float nextCustomerTime = 0;
    /// Dishes per customer; 0 for a difficulty without a preset.
    float density = 0;

    void OnGenerate();
    /// Draws the preset's values: the patience, then the time variation, then the density.
    void HandleFactors();
    /// Writes them into the fields, and the dishes for so many orders into the total.
    void SetFactorsToFields(int orders);
    int TotalItems(int orders) const;
    void HandleCustomerWaitTime(const DifficultyPreset& preset);
    void HandleCustomerTimeVariation(const DifficultyPreset& preset);
    void HandleFoodDensity(const DifficultyPreset& preset);
    void HandleCustomerSpawns(const DifficultyPreset& preset) { initialCustomerSpawns = preset.initialCustomerSpawns; }
    void HandleFirstCustomerSpawnTime(const DifficultyPreset& preset) {
        firstCustomerSpawnTime = preset.firstCustomerSpawnTime;
    }
    void HandleNextCustomerTime(const DifficultyPreset& preset) { nextCustomerTime = preset.nextCustomerTime; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
};
