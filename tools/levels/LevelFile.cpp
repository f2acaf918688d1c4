#include "levels/LevelFile.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/content/EnumNames.h"

namespace {

constexpr char LAYOUT[] = R"({{
  "levelTarget": "{}", "targetValue": {}, "multiplier": {},
  "mainConstraint": "{}", "constraintValue": {},
  "specialConstraint": "{}",
  "firstCustomerSpawnTime": {}, "nextCustomerTime": {}, "timeVariation": {}, "isDynamic": {},
  "difficulty": "{}", "totalOrders": {}, "totalItems": {}, "foodDensity": {:.2f},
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

}  // namespace

void WriteLevelFile(const std::filesystem::path& folder, ShiftNumber number, const ShiftSheet& sheet) {
    std::vector<std::string> orders;
    for (const Order& order : sheet.orders) orders.push_back(LineOf(order));

    const std::filesystem::path path = folder / fmt::format("{}-{}-{}.json", number.region, number.level, number.shift);
    std::ofstream file(path);
    file << fmt::format(LAYOUT, EnumName(sheet.goal.levelTarget), sheet.targetValue, sheet.multiplier,
                        EnumName(sheet.goal.mainConstraint), sheet.constraintValue,
                        EnumName(sheet.goal.specialConstraint), sheet.firstCustomerSpawnTime, sheet.nextCustomerTime,
                        sheet.timeVariation, sheet.isDynamic, EnumName(sheet.difficulty), orders.size(),
                        sheet.TotalItems(), sheet.DishesPerOrder(), fmt::join(orders, ",\n    "));
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}
