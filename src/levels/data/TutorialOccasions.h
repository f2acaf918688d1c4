#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "play/shift/ShiftRules.h"

/// Names one shift. The region counts from 0, the level in it and the shift from 1.
struct ShiftNumber {
    int region = 0;
    int level = 1;
    int shift = 1;

    bool operator==(const ShiftNumber&) const = default;
    auto operator<=>(const ShiftNumber&) const = default;
};

/// A lesson and the shift that opens with it.
struct TutorialOccasion {
    int region = 0;
    /// Counted from 1 in the region.
    int level = 1;
    /// Counted from 1 in the level.
    int shift = 1;
    /// The class, which is also its done-flag.
    std::string tutorial;
    /// When set, the lesson opens the first shift of the region that has this target, whatever its level; `level`
    /// and `shift` name the shift that comes first.
    std::optional<LevelTarget> target;
    /// For a lesson that shows on several shifts: stored once it has been loaded on this one.
    std::string replayKey;
    /// Shown again to a player who has had the lesson, once, under its replay key.
    bool isReminder = false;
    /// What the script serves, one text for each customer, as `SpellOrder` writes it.
    std::vector<std::string> openingOrders;

    ShiftNumber Number() const { return {region, level, shift}; }
    /// The keys that the lesson's showing here leaves stored.
    std::vector<std::string> DoneKeys() const;

    void Describe(Fields& fields);
};

/// The lessons that open shifts, in the order in which they are tried: when a shift starts, the first row that is
/// due loads its lesson.
class TutorialOccasions final : public DataAsset {
public:
    static constexpr const char* PATH = "Tutorial/Occasions";

    std::vector<TutorialOccasion> occasions;

    static const TutorialOccasions& Shipped();

    void Describe(Fields& fields) override;
};

/// The row that names this very shift, not by its target; none for a shift without a lesson.
const TutorialOccasion* OccasionAt(const std::vector<TutorialOccasion>& occasions, ShiftNumber number);
/// Whether a kind of food, by its class name, is first served by a lesson on a later shift of the same level, and so
/// is not ordered before it.
bool IsTaughtLater(const std::vector<TutorialOccasion>& occasions, std::string_view kind, ShiftNumber number);
/// The class names in an order as `SpellOrder` writes it, dishes and their ingredients alike.
std::vector<std::string_view> KindsIn(std::string_view spelling);

class FoodData;
struct Order;

/// An order by class names, as in "Puri+Onion+SpicyWater, ColaItem". Its items must be on the menu.
std::string SpellOrder(const Order& order, const FoodData& menu);
