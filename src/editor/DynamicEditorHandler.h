#pragma once

#include "editor/ShiftHandler.h"

class DynamicLevelConfigEditor;
class FoodItem;
class TextField;

/// Two fields of the dynamic editor that nothing reads.
class DynamicEditorOrderHandler final : public Component {
public:
    Ref<TextField> totalOrdersText;
    Ref<TextField> foodDensityText;
    int totalOrders = 0;
    int totalItems = 0;

    void Reload();
    bool CheckForValidation();
    bool CheckForOrderAndItem();

    void Describe(Fields& fields) override;
};

/// The dynamic level editor: a shift's eleven fields of target, limit, rule, pay and pace, saved back into its file
/// with its orders as they are.
class DynamicEditorHandler final : public ShiftHandler {
public:
    static inline Ref<DynamicEditorHandler> instance;

    Ref<DynamicLevelConfigEditor> levelConfigEditor;
    Ref<DynamicEditorOrderHandler> orderHandler;

    void ResetEverything() override;
    /// Takes the dish and its probability field out of the selection.
    void RemoveFromList(FoodItem& item);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    LevelConfigEditor& ConfigEditor() const override;
    /// Lists the shift's restaurant, and shows no orders.
    void ShowLevel(const LevelConfig& config, ShiftNumber number) override;
};
