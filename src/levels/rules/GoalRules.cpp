// The rules for a shift's target, limit and special rule.

#include <fmt/format.h>

#include "engine/content/EnumNames.h"
#include "levels/data/RegionDataObject.h"
#include "levels/rules/CheckedShift.h"

namespace {

// Levels of region 0.
constexpr int FIRST_LEVEL_WITH_LEAVERS = 6;
// These three are compared together with region 0 and shift 1, so the later shifts of the same
// levels are not bound by the lesson's rule.
constexpr int INSTANT_COOK_LESSON = 15;
constexpr int BURN_PROOF_LESSON = 16;
constexpr int DOUBLE_COINS_LESSON = 17;

// The rules for every shift, with or without a lesson. Require reports and goes on, so one shift
// can yield several problems in a single run.
void CheckPlayable(const CheckedShift& shift) {
    const LevelConfig& config = shift.config;
    shift.Require(config.targetValue >= 0, "targetValue: must not be negative");
    shift.Require(config.constraintValue > 0, "constraintValue: must be above 0");
    shift.Require(config.multiplier >= 0, "multiplier: must not be negative");
    // A multiplier of 0 passes for COINS only. On a DISHES shift, 0 is reported once, here, and -1
    // twice, here and by the rule above.
    shift.Require(config.levelTarget == LevelTarget::COINS || config.multiplier > 0,
                  "multiplier: dishes must pay coins");
    shift.Require(!config.orders.empty(), "orders: there are none");
    // Zero passes for all five. The number of customers is cast so that it can share one list and
    // one message with the other amounts.
    for (const auto& [amount, name] : {std::pair(config.firstCustomerSpawnTime, "firstCustomerSpawnTime"),
                                       {config.nextCustomerTime, "nextCustomerTime"},
                                       {config.timeVariation, "timeVariation"},
                                       {config.customerWaitTime, "customerWaitTime"},
                                       {static_cast<float>(config.initialCustomerSpawns), "initialCustomerSpawns"}}) {
        shift.Require(amount >= 0, fmt::format("{}: must not be negative", name));
    }
}

void CheckTutorialGoal(const CheckedShift& shift) {
    const LevelConfig& config = shift.config;
    shift.Require(config.levelTarget == LevelTarget::COINS, "levelTarget: a tutorial's shift counts COINS");
    shift.Require(config.mainConstraint == MainConstraint::CUSTOMERS,
                  "mainConstraint: a tutorial's shift is limited by CUSTOMERS");
    shift.Require(config.specialConstraint == SpecialConstraint::NO_CONSTRAINT,
                  "specialConstraint: a tutorial's shift has none");
    // CheckOrder compares the shift's orders with the lesson's by index, which means something
    // only while their sequence is fixed.
    shift.Require(!config.isDynamic, "isDynamic: a tutorial's orders are not shuffled");
}

/// The first shift with a lesson's target is the one that teaches it.
void CheckFirstUse(const CheckedShift& shift, const TutorialOccasion& lesson) {
    // A lesson binds its own region only: one in region 0 forbids nothing in region 1.
    if (shift.number.region != lesson.region) return;
    // The target is dereferenced without a test, so callers must pass only lessons that have one,
    // as CheckShiftGoal does.
    const std::string name = EnumName(*lesson.target);
    const bool hasTarget = shift.config.levelTarget == *lesson.target;
    // For a lesson on shift 1 of level 12, level 11 may not have the target, the lesson's own
    // shift must have it, and level 13 may have it or not.
    shift.Require(!hasTarget || shift.number >= lesson.Number(),
                  fmt::format("levelTarget: no {} before level {}", name, lesson.level));
    if (shift.number != lesson.Number()) return;
    shift.Require(hasTarget && shift.config.mainConstraint == MainConstraint::CUSTOMERS,
                  fmt::format("levelTarget: this shift teaches {}, with a CUSTOMERS limit", name));
}

// Each branch asks for the goal under which the booster is taught; a shift that matches none of
// the three passes without a test.
void CheckBoosterLesson(const CheckedShift& shift) {
    const LevelConfig& config = shift.config;
    if (shift.number == ShiftNumber{0, INSTANT_COOK_LESSON, 1}) {
        shift.Require(config.levelTarget == LevelTarget::DISHES && config.mainConstraint == MainConstraint::TIME,
                      "levelTarget: instant cook is taught on DISHES against the clock");
    } else if (shift.number == ShiftNumber{0, BURN_PROOF_LESSON, 1}) {
        shift.Require(config.specialConstraint == SpecialConstraint::NO_BURN,
                      "specialConstraint: burn proof is taught on NO_BURN");
    } else if (shift.number == ShiftNumber{0, DOUBLE_COINS_LESSON, 1}) {
        shift.Require(config.levelTarget == LevelTarget::COINS, "levelTarget: double coins is taught on COINS");
    }
}

void CheckFirstRegion(const CheckedShift& shift) {
    CheckBoosterLesson(shift);
    // Reads as "if the constraint is NO_CUSTOMER_LEFT, the level is 6 or later": level 5 with it
    // is reported, level 6 passes.
    shift.Require(shift.config.specialConstraint != SpecialConstraint::NO_CUSTOMER_LEFT ||
                      shift.number.level >= FIRST_LEVEL_WITH_LEAVERS,
                  fmt::format("specialConstraint: no customer leaves before level {}", FIRST_LEVEL_WITH_LEAVERS));
}

void CheckGoals(ContentCheck& check) {
    // Resources that only fall back on another set's region table are skipped, or the shifts of
    // that table would be checked again with them.
    if (!HoldsOwn(check, RegionDataObject::PATH)) return;
    for (const CheckedShift& shift : CheckedShift::All(check)) CheckShiftGoal(shift);
}

}  // namespace

void CheckShiftGoal(const CheckedShift& shift) {
    CheckPlayable(shift);
    const std::vector<TutorialOccasion>& occasions = OccasionsOf(shift.check);
    if (OccasionAt(occasions, shift.number)) CheckTutorialGoal(shift);
    // All lessons are tried, not just the one that opens this shift, because a target is also
    // forbidden on the shifts before its lesson.
    for (const TutorialOccasion& lesson : occasions) {
        if (lesson.target) CheckFirstUse(shift, lesson);
    }
    // The level numbers behind these rules belong to region 0; in another region, level 15 is a
    // level like its neighbours.
    if (shift.number.region == 0) CheckFirstRegion(shift);
}

REGISTER_CONTENT_RULE(CheckGoals);
