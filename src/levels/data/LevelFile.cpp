/*
 * Writes a shift as JSON text by filling one fixed layout. `LevelFileText` first turns each order
 * into a line of its own and counts the dishes, then passes everything to the layout in one call.
 */
#include "levels/data/LevelFile.h"

#include <fmt/format.h>

#include "engine/content/EnumNames.h"
#include "levels/data/LevelConfig.h"

namespace {

// Doubled braces print as single ones. The placeholders are filled by position, so a change here
// needs the same change in the argument list of `LevelFileText`.
constexpr char LAYOUT[] = R"({{
  "levelTarget": "{}", "targetValue": {}, "multiplier": {},
  "mainConstraint": "{}", "constraintValue": {},
  "specialConstraint": "{}",
  "firstCustomerSpawnTime": {}, "nextCustomerTime": {}, "timeVariation": {}, "isDynamic": {},
{}  "difficulty": "{}", "totalOrders": {}, "totalItems": {}, "foodDensity": {:.2f},
  "orders": [
    {}
  ]
}}
)";

std::string LineOf(const Order& order) {
    std::vector<std::string> items;
    for (const OrderItem& item : order.orderItems) {
        items.push_back(fmt::format(R"({{"foodID": {}, "reciepeIndex": {}}})", item.foodID, item.reciepeIndex));
    }
    return fmt::format(R"({{"orderItems": [{}]}})", fmt::join(items, ", "));
}

// Brings its own indent and line break, because its placeholder shares a line with `difficulty`;
// an empty result therefore leaves no blank line behind.
std::string CustomerLine(const LevelConfig& config) {
    if (config.customerWaitTime == 0 && config.initialCustomerSpawns == 0) return "";
    return fmt::format(R"(  "customerWaitTime": {}, "initialCustomerSpawns": {},)"
                       "\n",
                       config.customerWaitTime, config.initialCustomerSpawns);
}

}  // namespace

std::string LevelFileText(const LevelConfig& config) {
    std::vector<std::string> orders;
    int items = 0;
    for (const Order& order : config.orders) {
        orders.push_back(LineOf(order));
        items += static_cast<int>(order.orderItems.size());
    }
    // Avoids dividing by zero for a shift without orders. Five dishes in two orders give 2.50.
    const float density = orders.empty() ? 0 : static_cast<float>(items) / static_cast<float>(orders.size());
    return fmt::format(LAYOUT, EnumName(config.levelTarget), config.targetValue, config.multiplier,
                       EnumName(config.mainConstraint), config.constraintValue, EnumName(config.specialConstraint),
                       config.firstCustomerSpawnTime, config.nextCustomerTime, config.timeVariation, config.isDynamic,
                       CustomerLine(config), EnumName(config.difficulty), orders.size(), items, density,
                       fmt::join(orders, ",\n    "));
}
