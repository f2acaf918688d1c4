/*
 * Lists the members that an order and its dishes expose as content fields.
 */
#include "play/customers/Order.h"

#include "engine/content/Fields.h"

void OrderItem::Describe(Fields& fields) { FIELDS(foodID, reciepeIndex); }

void Order::Describe(Fields& fields) { FIELDS(orderItems); }
