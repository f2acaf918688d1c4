#include "levels/Draft.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "driver/DoneFlags.h"
#include "driver/shifts/Trial.h"
#include "levels/OrderDeck.h"

namespace {

/// Far from the seeds that the checks use, so that those are a test of the draft and not its echo.
constexpr int FIRST_SEED = 1001;
constexpr int SEEDS = 6;
constexpr float SLOWING_FACTOR = 0.92f;
constexpr int MOST_SLOWINGS = 12;

// Seconds.
constexpr float SHORTEST_GAP = 3;
constexpr float LONGEST_GAP = 7.5f;
constexpr float GAP_VARIATION = 1;
constexpr float FIRST_CUSTOMER_WAIT = 1;
constexpr float LONGEST_OVERRUN = 15;
constexpr int CLOCK_STEP = 10;

/// No bar may run lower than this while a test player cooks, from the gentlest shift to the hardest.
constexpr Vec2 LOWEST_PATIENCE{0.45f, 0.3f};
constexpr float NOVICE_LOWEST_PATIENCE = 0.2f;
constexpr int COIN_STEP = 5;

/// A cooked dish is put on, taken off and served, and each ingredient takes a tap more.
int TapsFor(const MenuEntry& entry) { return static_cast<int>(entry.kinds.size()) + (entry.comesFromMachine ? 0 : 2); }

/// With a tip of one coin for each part.
int EarningsOf(const MenuEntry& entry, const Venue& venue, const Upgrades& owned) {
    int coins = 0;
    for (const std::string& id : entry.itemIds) {
        const Upgradable& item = *std::ranges::find(venue.items, id, &Upgradable::id);
        coins += item.prices.at(owned.contains(id) ? owned.at(id) : 0) + 1;
    }
    return coins;
}

/// One shift on its way from an outline to a sheet.
class Drafter {
public:
    explicit Drafter(const Outline& shift)
        : shift(shift), venue(*shift.venue), plan(*shift.plan), deck(shift), kitchen(Afforded(Route::EVERY_SHIFT)) {}

    ShiftSheet Draft() const {
        float tapsPerSecond = shift.Along(plan.tapsPerSecond);
        for (int slowings = 0; slowings <= MOST_SLOWINGS; ++slowings, tapsPerSecond *= SLOWING_FACTOR) {
            ShiftSheet sheet = Compose(tapsPerSecond);
            if (const std::optional<int> score = SureScore(sheet)) {
                sheet.targetValue = TargetFor(*score);
                return sheet;
            }
        }
        throw DriverError(fmt::format("{}: the test players keep up with {}-{} at no pace", venue.id,
                                      shift.number.level, shift.number.shift));
    }

private:
    ShiftSheet Compose(float tapsPerSecond) const {
        const float secondsPerDish = deck.Mean(TapsFor) / tapsPerSecond;
        const float dishesPerOrder = std::clamp(LONGEST_GAP / secondsPerDish, 1.f, shift.Along(plan.dishesPerOrder));
        const float gap = std::max(SHORTEST_GAP, secondsPerDish * dishesPerOrder);
        const int customers = static_cast<int>(std::lround(Seconds() / gap));
        const bool isTimed = shift.goal.mainConstraint == MainConstraint::TIME;
        return {.goal = shift.goal,
                .constraintValue = isTimed ? Seconds() : customers,
                .multiplier = Multiplier(),
                .orders = deck.Deal(customers, dishesPerOrder),
                .nextCustomerTime = std::round((gap + GAP_VARIATION / 2) * 10) / 10,
                .timeVariation = GAP_VARIATION,
                .firstCustomerSpawnTime = FIRST_CUSTOMER_WAIT,
                .isDynamic = !isTimed && !OccasionAt(ShippedOccasions(), shift.number),
                .difficulty = static_cast<Difficulty>(std::min(2, static_cast<int>(shift.hardness * 3)))};
    }

    int Seconds() const { return CLOCK_STEP * static_cast<int>(std::lround(shift.Along(plan.seconds) / CLOCK_STEP)); }

    /// A dish pays about as much as it would in a shift that counts coins.
    int Multiplier() const {
        if (shift.goal.levelTarget == LevelTarget::COINS) return 0;
        const auto earnings = [this](const MenuEntry& entry) { return EarningsOf(entry, venue, kitchen); };
        return static_cast<int>(std::lround(deck.Mean(earnings)));
    }

    /// The worst score of those whom the shift has to suit; none when one of them does not keep up.
    std::optional<int> SureScore(const ShiftSheet& sheet) const {
        const Tally steady = Play(sheet, STEADY, kitchen);
        if (!KeptUp(steady, shift.Along(LOWEST_PATIENCE))) return std::nullopt;
        if (!SuitsNovice()) return steady.WorstScore();

        const Tally novice = Play(sheet, NOVICE, IsFirstKey() ? Afforded(Route::UP_TO_THE_KEY) : kitchen);
        if (!KeptUp(novice, NOVICE_LOWEST_PATIENCE)) return std::nullopt;
        return std::min(steady.WorstScore(), novice.WorstScore());
    }

    bool KeptUp(const Tally& tally, float lowestPatience) const {
        return !tally.BrokeRule() && tally.LowestPatience() >= lowestPatience &&
               tally.MedianSeconds() <= Seconds() + LONGEST_OVERRUN;
    }

    int TargetFor(int score) const {
        const int target = static_cast<int>(score * shift.Along(plan.targetShare));
        return shift.goal.levelTarget == LevelTarget::COINS ? target / COIN_STEP * COIN_STEP : target;
    }

    bool SuitsNovice() const { return shift.hardness <= plan.noviceUpTo || IsFirstKey(); }

    /// On the way to one of the first restaurant's keys, which everybody has to be able to win.
    bool IsFirstKey() const {
        return venue.IsFirstOfGame() && shift.number.shift <= venue.keyShifts.at(shift.number.level);
    }

    Upgrades Afforded(Route route) const { return AffordedUpgrades(venue, shift.number.level, route); }

    Tally Play(const ShiftSheet& sheet, const TestPlayer& player, const Upgrades& upgrades) const {
        const Trial trial{&venue, shift.number.level, shift.number.shift, player, upgrades, sheet};
        return {trial.Play({.seed = FIRST_SEED}, SEEDS)};
    }

    const Outline& shift;
    const Venue& venue;
    const Plan& plan;
    const OrderDeck deck;
    const Upgrades kitchen;
};

}  // namespace

ShiftSheet DraftShift(const Outline& shift) { return Drafter(shift).Draft(); }
