#pragma once

#include "engine/scene/Component.h"

class EditorOrder;
class FoodItem;
class Text;
class UpdateOrderFoodItem;

/// The panel that changes one dish place of a card: to one of the selected dishes, or to none.
class OrderUpdate final : public Component {
public:
    Ref<EditorOrder> editorOrder;
    int itemIndex = 0;

    void OpenUpdateOrder(EditorOrder& order, int index);
    /// Puts a copy of the dish in the place.
    void OnItemSelected(const FoodItem& item);
    void OnRemove();
    void OnCancel();

    void Describe(Fields& fields) override;
};

/// The panel's list: one entry for each selected dish.
class UpdateOrderReciepes final : public Component {
public:
    Ref<OrderUpdate> orderUpdate;
    Ref<UpdateOrderFoodItem> entry;
    Ref<SceneObject> content;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clear();
};

class UpdateOrderFoodItem final : public Component {
public:
    Ref<OrderUpdate> orderUpdate;
    Ref<FoodItem> item;
    Ref<SceneObject> foodPos;
    Ref<Text> nameText;

    void OnClicked();

    void Describe(Fields& fields) override;
};
