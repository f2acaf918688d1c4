#pragma once

#include "engine/scene/Component.h"
#include "play/shift/ShiftRules.h"

class Animator;
class GameFailPopup;
class GameSuccessPopup;
class NotEnoughGemsPush;
class OfferPopup;

/// Routes the end of a shift to the success panel, an offer or the fail panel, and is the one way back to the map.
class GameOverPopUp_New final : public Component {
public:
    /// The real seconds that a panel takes to leave the screen.
    static constexpr float OUT_SECONDS = 0.93f;

    Ref<GameSuccessPopup> gameSuccessPopup;
    Ref<GameFailPopup> gameFailPopup;
    Ref<OfferPopup> extraCustomerPopup;
    Ref<OfferPopup> extraTimePopup;
    Ref<OfferPopup> secondChancePopup;
    Ref<NotEnoughGemsPush> notEnoughGemsPush;
    /// The level and the shifts won on it, as of the start of this shift.
    int currentLevelIndex = 0;
    int currentSubLevelIndex = 0;
    Ref<SceneObject> blackScreen;
    Ref<Animator> popUpAnimator;
    /// Real seconds from the start of the animator's clip until its panel has come to rest, and its controls take taps.
    float settleSeconds = 0.4f;

    void OnSuccessHandle(bool isSuccess);
    void OnFailHandle(MainConstraint mainConstraint, bool isSuccess);
    void OnSpeciaConstraintFailFailHandle(SpecialConstraint specialConstraint);
    void OnBoosterSelectDeclined();

    /// Leaves for the map. Only the first call counts.
    void OnRestartButtonClicked();
    bool IsLeaving() const { return isLeaving; }

    void OpenEnoughGemsPopup();
    void CloseEnoughGemsPopup();
    void OnClose();
    void EnableAnimator();
    void DisableAnimator();
    /// For the animator's clips; the success panel keeps its own time.
    void OnSuccesInAnimationCompleted() {}

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    /// Has the panels' letters made while the loading screen covers the kitchen, not in the frame that one opens.
    void Start() override;
    /// The panels' controls answer taps only once the animator has brought them to rest.
    void LateUpdate() override;

private:
    void Offer(const Ref<OfferPopup>& offer);
    Routine LeaveForMap();

    Ref<SceneObject> selectedPopup;
    bool isLeaving = false;
};
