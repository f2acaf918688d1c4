/*
 * Gathers everything that could be done in the kitchen into one list of options and returns the
 * most pressing move. For each line, a `LinePlan` relates the customers' wishes to the plates, and
 * a short-lived `LineCook` turns that plan and the state of the tools into options. The list is
 * shared by all lines, so a burning pan on one competes with a waiting customer on another.
 * Nothing is kept between calls: each answer rests on what `attention` reports at that moment.
 */
#include "driver/players/NextMove.h"

#include <algorithm>

#include "driver/players/LinePlan.h"
#include "play/kitchen/Ingredient.h"

namespace {

using Pan = Attention::Pan;
using Place = LinePlan::Place;

/// Why a move is made, the most pressing first. Cooking comes before serving, so that the two go on side by side.
enum class Reason { SAVE_FROM_BURNING, COOK_TO_ORDER, SERVE, WORK_AHEAD };

struct Option {
    Move move;
    Reason reason;
    // Compared only between options of the same reason, the lowest first. Only serving passes a
    // customer's own value; the rest keep the default of 1.
    float patience;
};

Move Tap(const Component& control) { return {&control.Object()}; }

/// Lists what could be done on one line.
class LineCook {
public:
    LineCook(const LinePlan& plan, const Attention& attention, bool mayUseDustbin, std::vector<Option>& options)
        : plan(plan), line(plan.line), attention(attention), mayUseDustbin(mayUseDustbin), options(options) {}

    // The order of these calls matters only between equals: of options with the same reason and
    // patience, the one offered first is chosen, so the dish goes before its ingredients.
    void Consider() {
        TendTools(line.dish);
        for (const Supply& supply : line.ingredients) TendTools(supply);
        TendMachine();
        for (const Wish* wish : plan.wishes) Offer(StepTowards(*wish), Reason::SERVE, wish->patience);
        Offer(LayDish(), Reason::WORK_AHEAD);
    }

private:
    void Offer(std::optional<Move> move, Reason reason, float patience = 1) {
        if (move) options.push_back({*move, reason, patience});
    }

    void TendTools(const Supply& supply) {
        // Food with makers is cooked in batches and counted in portions, so none of the rules for
        // single tools below apply to it.
        if (!supply.makers.empty()) return TendMakers(supply);
        if (ToolIn(supply, Pan::ABOUT_TO_BURN)) Offer(Rescue(supply), Reason::SAVE_FROM_BURNING);
        if (ReadyTool(supply) && plan.IsStaple(*supply.food)) Offer(Unload(supply), Reason::WORK_AHEAD);

        // With a shortage of 2 and one pan under way, 1 < 2 makes another pan an order. With two
        // under way it is not, and only a staple would still be started, as work ahead.
        const int underWay = UnderWay(supply);
        const bool isOrdered = underWay < plan.Shortage(*supply.food);
        const Reason reason = isOrdered ? Reason::COOK_TO_ORDER : Reason::WORK_AHEAD;
        const bool isWanted = isOrdered || plan.IsStaple(*supply.food);
        // The room on the plates caps even ordered food, since a pan that cannot be emptied goes
        // on to burn.
        if (isWanted && ToolIn(supply, Pan::EMPTY) && underWay < plan.RoomFor(*supply.food)) {
            Offer(Tap(*supply.container), reason);
        }
        // A burnt tool is cleared whether or not its food is wanted now, but with the same urgency
        // as cooking that food would have.
        if (const auto burnt = ToolIn(supply, Pan::BURNT)) Offer(ThrowAway(burnt->Object()), reason);
    }

    /// A batch is cooked when the portions run short of the orders, or ahead once none are left.
    void TendMakers(const Supply& supply) {
        // A shortage of 3 with 2 portions left starts a batch to order. With no shortage, a single
        // remaining portion is enough to hold back the next batch.
        const int portions = supply.Portions();
        const bool isOrdered = plan.Shortage(*supply.food) > portions;
        if (!isOrdered && portions > 0) return;
        for (const Ref<CookingTool>& maker : supply.makers) {
            if (attention.StateOf(*maker) != Pan::EMPTY) continue;
            // Returning here starts one maker at a time; the others are looked at again on the
            // next call.
            return Offer(Tap(*maker), isOrdered ? Reason::COOK_TO_ORDER : Reason::WORK_AHEAD);
        }
    }

    void TendMachine() {
        // The machine is started only while a place is free for what it makes.
        if (!line.machine || !attention.IsIdle(*line.machine) || !plan.EmptyPlace()) return;
        Offer(Tap(*line.machine), plan.Shortage(*line.dish.food) > 0 ? Reason::COOK_TO_ORDER : Reason::WORK_AHEAD);
    }

    std::optional<Move> StepTowards(const Wish& wish) const {
        const Place* place = plan.PlaceFor(wish);
        // No plate suits this wish yet. A leftover is thrown away only when every place is taken;
        // with a place free, a new dish is laid instead.
        if (!place) return plan.EmptyPlace() ? LayDish() : ClearLeftover();
        // Only the numbers of ingredients are compared, which relies on `PlaceFor` to return a
        // dish that fits the wish. Tapping a complete dish serves it.
        if (place->dish->ingredients.size() == wish.ingredients.size()) return Move{place->control};
        for (const Supply& supply : line.ingredients) {
            const Ingredient& ingredient = *supply.food.As<Ingredient>();
            if (!LinePlan::Holds(wish.ingredients, ingredient) || !ingredient.CanBeAddedTo(*place->dish)) continue;
            if (const std::optional<Move> move = Add(supply)) return move;
        }
        return std::nullopt;
    }

    /// Takes cooked food off its tool, or else works on the plates that are in its way.
    std::optional<Move> Rescue(const Supply& supply) const {
        if (const std::optional<Move> move = Unload(supply)) return move;
        // Any step towards an order can make room for the threatened food, so the first one found
        // is taken and inherits the urgency of the rescue.
        for (const Wish* wish : plan.wishes) {
            if (const std::optional<Move> move = StepTowards(*wish)) return move;
        }
        return ClearLeftover();
    }

    std::optional<Move> Unload(const Supply& supply) const {
        const auto filling = supply.food.As<Ingredient>();
        // An ingredient that no plate accepts needs a dish under it first. Food that is no
        // ingredient is the dish itself, which `LayDish` takes off its tool.
        return filling && plan.FirstToAccept(*filling) ? Add(supply) : LayDish();
    }

    std::optional<Move> LayDish() const { return plan.EmptyPlace() ? Take(line.dish) : std::nullopt; }

    /// Nothing while the ingredient would land on a dish that is wanted without it.
    std::optional<Move> Add(const Supply& supply) const {
        // Some plate must accept the ingredient, as the result is dereferenced at once. `Unload`
        // asks beforehand, and `StepTowards` has just found a dish that can take it. A plate
        // without a goal takes anything.
        const Wish* goal = plan.FirstToAccept(*supply.food.As<Ingredient>())->goal;
        return !goal || LinePlan::Holds(goal->ingredients, *supply.food) ? Take(supply) : std::nullopt;
    }

    /// The tap that sends one of its food to the plates.
    std::optional<Move> Take(const Supply& supply) const {
        if (const auto tool = ReadyTool(supply)) return Tap(*tool);
        const bool isStocked = supply.makers.empty() || supply.Portions() > 0;
        // Where there are tools, tapping the container starts cooking instead of sending food to
        // the plates, so it counts here only for food that needs none.
        if (supply.container && supply.tools.empty() && isStocked) return Tap(*supply.container);
        return std::nullopt;
    }

    std::optional<Move> ClearLeftover() const {
        const Place* leftover = plan.Leftover();
        return leftover ? ThrowAway(*leftover->control) : std::nullopt;
    }

    std::optional<Move> ThrowAway(SceneObject& control) const {
        // Burnt food and leftovers both pass through here, so this one check keeps a shift without
        // a dustbin from breaking its rule.
        if (!mayUseDustbin) return std::nullopt;
        return Move{.control = &control, .isDoubleTap = true};
    }

    Ref<CookingTool> ToolIn(const Supply& supply, Pan state) const {
        for (const Ref<CookingTool>& tool : supply.tools) {
            if (attention.StateOf(*tool) == state) return tool;
        }
        return nullptr;
    }

    Ref<CookingTool> ReadyTool(const Supply& supply) const {
        // Food about to burn is taken before food that is merely ready, so that the older pan is
        // emptied first.
        const Ref<CookingTool> alarming = ToolIn(supply, Pan::ABOUT_TO_BURN);
        return alarming ? alarming : ToolIn(supply, Pan::READY);
    }

    // Counts cooking, ready and alarming tools alike, since the food in each can still reach a
    // plate.
    int UnderWay(const Supply& supply) const {
        return static_cast<int>(std::ranges::count_if(supply.tools, [this](const auto& tool) {
            const Pan state = attention.StateOf(*tool);
            return state != Pan::EMPTY && state != Pan::BURNT;
        }));
    }

    const LinePlan& plan;
    const Line& line;
    const Attention& attention;
    bool mayUseDustbin;
    std::vector<Option>& options;
};

}  // namespace

std::optional<Move> NextMove(const KitchenWiring& kitchen, const Attention& attention, bool mayUseDustbin) {
    const std::vector<Wish> wishes = attention.Wishes();
    std::vector<Option> options;
    for (const Line& line : kitchen.lines) {
        const LinePlan plan(line, attention, wishes);
        LineCook(plan, attention, mayUseDustbin, options).Consider();
    }
    if (options.empty()) return std::nullopt;
    // Pairs compare by reason first. A serving at patience 0.2 beats one at 0.7, but cooking to
    // order at 1 beats both.
    const auto urgency = [](const Option& option) { return std::pair(option.reason, option.patience); };
    return std::ranges::min(options, {}, urgency).move;
}
