/*
 * Converts between a `LevelConfig` and a plain sheet, in both directions, and works out what a
 * bare win of the shift pays. The three goal fields are nested in the sheet but flat in the
 * config, so they are copied by hand, while one shared template copies the rest.
 */
#include "driver/shifts/ShiftSheet.h"

#include "engine/content/Fields.h"

namespace {

// Serves both directions because the names match on either side. A field added to the sheet
// belongs here and in `Describe`; otherwise it is lost on the way.
void CopyAllButGoal(const auto& from, auto& to) {
    to.targetValue = from.targetValue;
    to.constraintValue = from.constraintValue;
    to.multiplier = from.multiplier;
    to.orders = from.orders;
    to.nextCustomerTime = from.nextCustomerTime;
    to.timeVariation = from.timeVariation;
    to.firstCustomerSpawnTime = from.firstCustomerSpawnTime;
    to.isDynamic = from.isDynamic;
    to.difficulty = from.difficulty;
}

}  // namespace

void ShiftGoal::Describe(Fields& fields) { FIELDS(levelTarget, mainConstraint, specialConstraint); }

void ShiftSheet::Describe(Fields& fields) {
    FIELDS(goal, targetValue, constraintValue, multiplier, orders);
    FIELDS(nextCustomerTime, timeVariation, firstCustomerSpawnTime, isDynamic, difficulty);
}

ShiftSheet ShiftSheet::Of(const LevelConfig& config) {
    ShiftSheet sheet{.goal = {config.levelTarget, config.mainConstraint, config.specialConstraint}};
    CopyAllButGoal(config, sheet);
    return sheet;
}

void ShiftSheet::ApplyTo(LevelConfig& config) const {
    config.levelTarget = goal.levelTarget;
    config.mainConstraint = goal.mainConstraint;
    config.specialConstraint = goal.specialConstraint;
    CopyAllButGoal(*this, config);
}

int ShiftSheet::TotalItems() const {
    size_t total = 0;
    for (const Order& order : orders) total += order.orderItems.size();
    return static_cast<int>(total);
}

int ShiftSheet::CoinsOfNarrowWin() const {
    if (goal.levelTarget == LevelTarget::COINS) return targetValue;
    // For likes, a target of 10 with a multiplier of 5 and 6 items in 3 orders gives 10 * 5 * 2 =
    // 100 coins; for dishes the factor is 1, which gives 50. Likes need at least one order, as the
    // average divides by their number.
    const float dishesPerPoint = goal.levelTarget == LevelTarget::LIKES ? DishesPerOrder() : 1;
    return static_cast<int>(static_cast<float>(targetValue * multiplier) * dishesPerPoint);
}
