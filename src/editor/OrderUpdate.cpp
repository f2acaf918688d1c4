/*
 * Changes one dish place of an order card through a list of the selected dishes. OpenUpdateOrder
 * stores the card and the place and switches the panel on; a click on a list entry, a removal or a
 * cancel then works on that stored pair and switches it off again. The list is filled each time it
 * is enabled and emptied each time it is disabled.
 */
#include "editor/OrderUpdate.h"

#include "editor/EditorFoodManager.h"
#include "editor/EditorHandler.h"
#include "editor/EditorOrder.h"
#include "editor/EditorOrderHandler.h"
#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(OrderUpdate, UpdateOrderReciepes, UpdateOrderFoodItem);

namespace {

/// Above the panel.
constexpr int RAISED_BY = 1200;

}  // namespace

void OrderUpdate::Describe(Fields& fields) {
    OPERATION(OnRemove);
    OPERATION(OnCancel);
}

void OrderUpdate::OpenUpdateOrder(EditorOrder& order, int index) {
    editorOrder = &order;
    itemIndex = index;
    Object().SetActive(true);
}

void OrderUpdate::OnItemSelected(const FoodItem& item) {
    EditorOrder& order = *editorOrder;
    const Ref<FoodItem> dish = EditorFoodManager::instance->GetFoodItem(item.foodId, item.reciepeID);
    // A place at or past the card's dish count is an empty one. With two dishes, places 0 and 1
    // are replaced and place 2 adds a third, and only then does the count of items grow by 1.
    if (itemIndex >= std::ssize(order.foodItems)) {
        EditorOrderHandler::instance->OnTotalItemsChanged(1);
        order.AddFoodItem(*dish);
    } else {
        order.ReplaceFoodItem(itemIndex, *dish);
    }
    order.ArrangeOrderers();
    EditorOrderHandler::instance->SetTotal();
    OnCancel();
}

void OrderUpdate::OnRemove() {
    editorOrder->ReMoveOrder(itemIndex);
    EditorOrderHandler::instance->SetTotal();
    OnCancel();
}

void OrderUpdate::OnCancel() { Object().SetActive(false); }

void UpdateOrderReciepes::Describe(Fields& fields) { REQUIRED_FIELDS(orderUpdate, entry, content); }

// Clears first, so that no entry of an earlier showing stays beside the new ones. Each entry gets
// a dish of its own from the food manager, not the one that the handler's list holds, so clearing
// the panel leaves the selection as it is.
void UpdateOrderReciepes::OnEnable() {
    Clear();
    for (const Ref<FoodItem>& selected : EditorHandler::instance->foodItems) {
        const Ref<UpdateOrderFoodItem> shown = Pool::Spawn(entry, content.Get());
        const Ref<FoodItem> dish = EditorFoodManager::instance->GetFoodItem(selected->foodId, selected->reciepeID);
        EditorFoodManager::PlaceIn(*dish, *shown->foodPos);
        dish->SetDrawOrder(EditorFoodManager::instance->drawOrder + RAISED_BY);
        shown->nameText->text = dish->foodItemName;
        shown->item = dish;
        shown->orderUpdate = orderUpdate;
    }
}

void UpdateOrderReciepes::OnDisable() { Clear(); }

void UpdateOrderReciepes::Clear() {
    for (const Ref<SceneObject>& old : content->Children()) {
        if (const Ref<UpdateOrderFoodItem> shown = old->GetComponent<UpdateOrderFoodItem>(); shown && shown->item) {
            // The dish came from the food manager and not with its entry, so it is despawned by
            // itself before the entry is destroyed.
            shown->item->DeSpawnSelf();
        }
        old->DestroyNow();
    }
}

void UpdateOrderFoodItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(foodPos, nameText);
    FIELDS(orderUpdate, item);
    OPERATION(OnClicked);
}

void UpdateOrderFoodItem::OnClicked() { orderUpdate->OnItemSelected(*item); }
