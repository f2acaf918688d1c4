#pragma once

#include <vector>

class Fields;

/// One ordered dish: a food of the restaurant and one of its recipes.
struct OrderItem {
    int foodID = 0;
    int reciepeIndex = 0;

    bool operator==(const OrderItem&) const = default;
    void Describe(Fields& fields);
};

/// What one customer asks for: one to three dishes, in the order of the bubble.
struct Order {
    std::vector<OrderItem> orderItems;

    bool operator==(const Order&) const = default;
    void Describe(Fields& fields);
};
