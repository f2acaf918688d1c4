#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/views/BaseView.h"
#include "tutorials/Target.h"
#include "tutorials/overlay/Direction.h"

class Button;
class Dimmer;
class TutorialOverlayView;

/// What a step draws on. It dims the screen around what is highlighted, keeps every tap from the game, and has the
/// overlay's pointers and message follow their targets. What is set stays until `RefreshScreen`.
class TutorialView final : public BaseView {
public:
    using Direction = ::Direction;

    Ref<Dimmer> HighLightImage;
    Ref<Button> clickableObject;
    Ref<Button> doubleClickable;
    /// The three openings in the dim: around the spot, around a subject and around a customer.
    Ref<SceneObject> spotLight;
    Ref<SceneObject> highLightObject;
    Ref<SceneObject> specialConstraintHighLight;
    /// Pixels by which an opening is larger than its target on every side.
    float lightMargin = 0;
    Ref<TutorialOverlayView> overlay;
    Direction currentDirection = Direction::LEFT;

    void RefreshScreen();
    /// The spot takes taps, and is pointed at, only while `isReady` holds.
    void SetClickableObject(Target control, std::function<bool()> isReady);
    void SetDoubleclickableObject(Target control, std::function<bool()> isReady);
    void SetHighLightObject(Target subject) { shown.highlight = std::move(subject); }
    void SetSpecialConstraintHighLightObject(Target seat) { shown.customer = std::move(seat); }
    void SetChawlkImage() { shown.hasChalk = true; }
    void SetHandGesture(Target subject) { shown.hand = std::move(subject); }
    void SetArrowImage(Direction direction);
    /// The box finds a place on the screen where it covers nothing that the step shows.
    void SetMessageBox(const std::string& msg);
    void SetSpecialConstarintMessageBox(const std::string& msg);
    void SetTapToContinue();
    /// Lets presses through to the game beneath, or has the view take every press that misses its spots again.
    void LetTapsThrough(bool through);
    /// Shows the shift's special rule beside the highlight.
    void SetSpecialConstraint();
    /// Brings everything to its target, as happens late in every frame.
    void Arrange();

    static float GetWidthWisePosition(float widthValue);
    static float GetHeightWisePosition(float heightValue);

    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override { Arrange(); }

private:
    struct Shown {
        Target spot;
        std::function<bool()> isSpotReady;
        Target highlight;
        Target customer;
        Target hand;
        bool hasChalk = false;
        bool hasArrow = false;
    };

    /// A target's bounds in pixels from the middle of the screen, which is how the overlay measures too.
    std::optional<Rect> OnScreen(const Target& target) const;
    void ArrangeLights();
    void ArrangeSpot();
    void HandleChawkImage(const std::optional<Rect>& spot, bool isWaiting);
    /// The hand, or the arrow in its place.
    void HandleHandImage(const std::optional<Rect>& spot, bool isWaiting);

    Shown shown;
    /// What the message must not cover, as of the last `Arrange`.
    std::vector<Rect> keepClear;
    Ref<Button> currentClickableobject;
};

/// Passes the taps on the two spots to the `TutorialManager`.
class TutorialClickAction final : public Component {
public:
    void OnClickAction();
    void OnDoubleclickAction();

    void Describe(Fields& fields) override;
};
