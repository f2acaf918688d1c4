#pragma once

#include "editor/ShiftHandler.h"

class EditorOrderHandler;

/// The level editor: a shift's fields and its orders, which it loads, generates, checks and saves; and how often each
/// dish of the menu is ordered in a generated shift, which always adds up to 100 over the selected dishes.
class EditorHandler final : public ShiftHandler {
public:
    static inline Ref<EditorHandler> instance;

    Ref<LevelConfigEditor> levelConfigEditor;
    Ref<EditorOrderHandler> orderHandler;
    /// The selected rows that are not locked, in row order, and what the locked ones add up to.
    std::vector<Ref<EditorFoodItem>> usableItems;
    int usedAmount = 0;

    /// The probabilities that so many dishes start with.
    static std::vector<int> InitialSplit(int dishes);

    void ResetEverything() override;
    void LoadOrderData(const LevelConfig& levelConfig) override;
    void SetOrderData(LevelConfig& levelConfig) override;
    /// Adds to the selection without sharing out again.
    void AddItemOnInitialize(FoodItem& item, TextField& probability) { ShiftHandler::AddItem(item, probability); }
    void AddItem(FoodItem& item, TextField& probability) override;
    void RemoveFromList(FoodItem& item, TextField& probability);
    void OnValueChanged(EditorFoodItem& item);
    void HandleOnLock() { HandleUsableEditorFoodItems(); }
    void HandleUsableEditorFoodItems();
    void HandleProbabilities();
    /// The value, but no more than what the other selected rows leave of 100, and no less than 0.
    int ClampMaxChange(const EditorFoodItem& item, int value) const;
    /// The shift named in the level-name field, when the menu shown is that of its restaurant.
    std::optional<ShiftNumber> ShiftOfMenu() const;
    /// Takes out of the selection, and marks with the reason, every dish that the shift of the menu may not order
    /// yet, and puts back those that it may order again. With no such shift every dish may be chosen.
    void CloseUnorderedDishes();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    LevelConfigEditor& ConfigEditor() const override;
    void ShowLevel(const LevelConfig& config, ShiftNumber number) override;
};
