#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tutorials/Target.h"
#include "tutorials/overlay/Direction.h"

class CustomerHolder;
class TutorialView;

/// One row of a tutorial's script: what it shows, what ends it, and the tap that is then replayed on the game.
/// `Tutorial` and `RecipeTutorial` make the rows; the operations below add to one.
class Step {
public:
    enum class End { CLICK, DOUBLE_CLICK, TAP_ANYWHERE, TIMER, END_OF_LOAD };
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    std::string name;
    End end = End::TAP_ANYWHERE;
    /// The hot spot; on a step that ends otherwise, only what the hand points at.
    Target target;
    /// Runs when the step has ended, before the next one shows.
    Action action;
    /// For a timer.
    float seconds = 0;
    Clock clock = Clock::GAME;

    Step(std::string name, End end) : name(std::move(name)), end(end) {}

    /// Runs before anything shows. Several run in the order in which they are added.
    Step& First(Action preparation);
    Step& Saying(std::string text);
    Step& Highlighting(Target subject);
    /// Highlights the customer at this seat, for as long as one sits there.
    Step& For(const Ref<CustomerHolder>& seat);
    /// Seats the next customer here, and highlights them.
    Step& Calling(const Ref<CustomerHolder>& seat);
    /// The hot spot is not pointed at and takes no taps until this holds, and whatever was asked before.
    Step& When(Condition condition);
    /// The same, until the order of the customer at this seat shows.
    Step& WhenOrderShows(const Ref<CustomerHolder>& seat);
    /// An arrow on that side points at the hot spot, in place of the hand.
    Step& WithArrow(Direction side);
    Step& Undimmed();
    /// The step, and its replay, are passed over unless this holds when its turn comes.
    Step& OnlyIf(Condition condition);

    bool HasSpot() const { return end == End::CLICK || end == End::DOUBLE_CLICK; }
    /// A step that shows nothing, such as a lesson's closing pause, does not dim the screen for its frame either.
    bool IsDimmed() const {
        return isDimmed && (!message.empty() || highlight || customerHighlight || target || arrow);
    }
    bool IsPassedOver() const { return requirement && !requirement(); }
    void ExecuteStep() const;

private:
    void Show(TutorialView& view) const;
    void ArrangeEnd() const;

    std::vector<Action> preparations;
    std::vector<Condition> conditions;
    Condition requirement;
    std::string message;
    Target highlight;
    Target customerHighlight;
    std::optional<Direction> arrow;
    bool isDimmed = true;
};

/// Seats the shift's next customer at this free seat, at once.
void CallCustomerTo(const Ref<CustomerHolder>& seat);
