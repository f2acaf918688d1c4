/*
 * Sets out the shifts of a restaurant level by level, each with a hardness, a seed for its orders
 * and a goal. OutlineShifts gives all of them their hardness and seed first, since choosing a goal
 * reads the hardness, and then goes through them once more for the goals. A goal is fixed by a
 * tutorial or by the plan, or else drawn at random, with a preference for what differs from the
 * neighbours. The outlines point at the venue and the plan, which have to outlive them.
 */
#include "levels/Outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "driver/DoneFlags.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Random.h"
#include "levels/data/RegionData.h"

namespace {

/// What each shift of a level adds to the hardness; the climb through the levels makes up the rest.
constexpr float STEP_PER_SHIFT = 0.15f;
/// A shift with something to learn is this much gentler.
constexpr float LESSON_FACTOR = 0.7f;
/// From this hardness on speed has to count, which it does not while a queue of customers simply waits its turn.
constexpr float RACING_HARDNESS = 0.7f;
constexpr std::array RULE_CHANCE_BY_SHIFT{0.15f, 0.45f, 0.55f};
constexpr int MOST_DRAWS = 200;

// Repeats act as weights: coins hold four of the eight places, dishes and likes two each.
constexpr std::array TARGETS{LevelTarget::COINS,  LevelTarget::COINS,  LevelTarget::COINS, LevelTarget::COINS,
                             LevelTarget::DISHES, LevelTarget::DISHES, LevelTarget::LIKES, LevelTarget::LIKES};
constexpr std::array LIMITS{MainConstraint::CUSTOMERS, MainConstraint::TIME};
constexpr std::array RULES{SpecialConstraint::NO_BURN, SpecialConstraint::NO_DUSTBIN,
                           SpecialConstraint::NO_CUSTOMER_LEFT};

float HardnessOf(const Outline& shift) {
    const Venue& venue = *shift.venue;
    const float climb = static_cast<float>(shift.number.level - venue.firstLevel) / (venue.LevelCount() - 1);
    // The climb is scaled down to leave room for the steps of the shifts, so the last shift of the
    // last level reaches 1. With three shifts a level, the second one half way up gets 0.5 * 0.7 +
    // 0.15 = 0.5.
    const float hardness =
        climb * (1 - STEP_PER_SHIFT * (SHIFTS_PER_LEVEL - 1)) + STEP_PER_SHIFT * (shift.number.shift - 1);
    const bool bringsNews = shift.number.shift == 1 &&
                            std::ranges::any_of(venue.menu, [&](const auto& entry) { return shift.Features(entry); });
    return bringsNews || OccasionAt(ShippedOccasions(), shift.number) ? hardness * LESSON_FACTOR : hardness;
}

// A tutorial's shift gets the default goal whatever the plan says; an empty result means that the
// goal is to be drawn.
std::optional<ShiftGoal> FixedGoalOf(const Outline& shift) {
    if (OccasionAt(ShippedOccasions(), shift.number)) return ShiftGoal{};
    const auto planned = shift.plan->goals.find(fmt::format("{}-{}", shift.number.level, shift.number.shift));
    return planned != shift.plan->goals.end() ? std::optional(planned->second) : std::nullopt;
}

ShiftGoal DrawGoal(const Outline& shift, Random& random) {
    ShiftGoal goal{random.Pick(TARGETS), random.Pick(LIMITS)};
    if (shift.hardness >= RACING_HARDNESS && goal.levelTarget != LevelTarget::LIKES) {
        goal.mainConstraint = MainConstraint::TIME;
    }
    if (random.Range(0.f, 1.f) < RULE_CHANCE_BY_SHIFT.at(shift.number.shift - 1)) {
        goal.specialConstraint = random.Pick(RULES);
    }
    return goal;
}

bool Suits(const Outline& shift, const ShiftGoal& goal) {
    // Likes can be won in any kitchen, and these shifts are to reward a good one.
    const bool isFinale = shift.number.shift == SHIFTS_PER_LEVEL && shift.hardness >= RACING_HARDNESS;
    if (isFinale && !shift.venue->IsFirstOfGame() && goal.levelTarget == LevelTarget::LIKES) return false;

    const auto isKnown = [&shift](auto part) {
        const auto first = shift.plan->firstLevelWith.find(EnumName(part));
        // A part that the plan does not list is known from the first level on.
        return first == shift.plan->firstLevelWith.end() || first->second <= shift.number.level;
    };
    return isKnown(goal.levelTarget) && isKnown(goal.mainConstraint) && isKnown(goal.specialConstraint);
}

/// The number of ways in which a goal repeats its neighbours; an equal one outweighs all the rest.
int Sameness(const ShiftGoal& goal, const std::vector<ShiftGoal>& neighbours) {
    int sameness = 0;
    for (const ShiftGoal& other : neighbours) {
        const bool hasRule = goal.specialConstraint != SpecialConstraint::NO_CONSTRAINT;
        sameness += goal == other ? 10 : 0;
        // Coins by customers beside coins by time add nothing here, while two dish goals add 1
        // whatever their limits.
        const bool isAllowedTwice =
            goal.levelTarget == LevelTarget::COINS && goal.mainConstraint != other.mainConstraint;
        sameness += goal.levelTarget == other.levelTarget && !isAllowedTwice;
        sameness += hasRule && goal.specialConstraint == other.specialConstraint;
    }
    return sameness;
}

// Takes the first suitable draw that repeats nothing, or else the least repetitive one. The
// default goal stays when no suitable draw beats it.
ShiftGoal ChooseGoal(const Outline& shift, const std::vector<ShiftGoal>& neighbours, Random& random) {
    ShiftGoal best;
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const ShiftGoal goal = DrawGoal(shift, random);
        if (!Suits(shift, goal)) continue;
        if (Sameness(goal, neighbours) == 0) return goal;
        if (Sameness(goal, neighbours) < Sameness(best, neighbours)) best = goal;
    }
    return best;
}

void ChooseGoals(std::vector<Outline>& shifts, Random& random) {
    for (size_t i = 0; i < shifts.size(); ++i) {
        std::vector<ShiftGoal> neighbours;
        if (i > 0) neighbours.push_back(shifts[i - 1].goal);
        // The next shift counts only if its goal is fixed; one that is still to be drawn will
        // itself look back at this shift.
        if (const auto next = i + 1 < shifts.size() ? FixedGoalOf(shifts[i + 1]) : std::nullopt) {
            neighbours.push_back(*next);
        }
        // The argument of value_or is evaluated even for a fixed goal, so that shift uses up
        // random draws too; skipping them would change the goals that follow.
        shifts[i].goal = FixedGoalOf(shifts[i]).value_or(ChooseGoal(shifts[i], neighbours, random));
    }
}

}  // namespace

bool Outline::Offers(const MenuEntry& entry) const {
    return entry.opensAtLevel <= number.level && std::ranges::none_of(entry.kinds, [this](const std::string& kind) {
               return IsTaughtLater(ShippedOccasions(), kind, number);
           });
}

bool Outline::Features(const MenuEntry& entry) const {
    // On the first level everything is new, so nothing stands out.
    return Offers(entry) && entry.opensAtLevel == number.level && number.level > venue->firstLevel;
}

std::vector<Outline> OutlineShifts(const Venue& venue, const Plan& plan) {
    Random random(plan.seed);
    std::vector<Outline> shifts;
    for (int level = venue.firstLevel; level <= venue.lastLevel; ++level) {
        for (int shift = 1; shift <= SHIFTS_PER_LEVEL; ++shift) {
            Outline& outline = shifts.emplace_back(Outline{&venue, &plan, {venue.region, level, shift}});
            outline.hardness = HardnessOf(outline);
            // Drawn before any goal, so a goal fixed in the plan leaves the seeds unchanged.
            outline.seed = random.Range(0, INT_MAX);
        }
    }
    ChooseGoals(shifts, random);
    return shifts;
}
