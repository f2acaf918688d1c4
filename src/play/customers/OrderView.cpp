/*
 * Fills the bubble's slots in turn as dishes are added, and after each addition moves the occupied
 * slots to the layout for the current count.
 */
#include "play/customers/OrderView.h"

#include <array>

#include "engine/content/Fields.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(OrderView, OrderManager);

void OrderView::Describe(Fields& fields) {
    REQUIRED_FIELDS(orderViewPositions, singleItem, doubleItem, trippleItem, frame, frameHeights, pictureSortingOrder);
}

void OrderView::AddOrder(FoodItem& food) {
    food.Object().SetParent(orderViewPositions.at(foodItemsIndex), false);
    food.Object().SetLocalPosition(Vec2(0));
    food.SetDrawOrder(pictureSortingOrder);
    ++foodItemsIndex;
    ReArrangeOrder();
}

void OrderView::ReArrangeOrder() {
    const std::array layouts{&singleItem, &doubleItem, &trippleItem};
    // With no dishes, or more than three, the bubble stays as it was and the lookups below never
    // see a bad index.
    if (foodItemsIndex < 1 || foodItemsIndex > std::ssize(layouts)) return;

    const auto& places = *layouts[foodItemsIndex - 1];
    auto place = places.begin();
    for (const auto& slot : orderViewPositions) {
        // Empty slots use up no place: if slots 0 and 2 are occupied and the count is 2, they take
        // the first and second places of the two-dish layout.
        if (slot->ChildCount() > 0 && place != places.end()) slot->SetLocalPosition((*place++)->LocalPosition());
    }
    frame->SetSize({frame->Size().x, frameHeights.at(foodItemsIndex - 1)});
}
