#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class AnimateScaleWithCurve;
class CheckMark;
class ColorLerpWithCurveSprite;
class CustomerCharacter;
class FoodItem;
class Image;
class LollipopAndModakSliderEffect;
class OrderView;
class ParticleEffect;
class RotateWithCurve;

/// One visit to the counter: the order, the patience, the tip and the like, and the figure that the player sees.
/// Customer.cpp has the coming, serving and going; CustomerPatience.cpp has the bar and what depends on it.
class Customer final : public Component {
public:
    /// The pictures of the dishes that are still wanted.
    std::vector<Ref<FoodItem>> foodOrderList;
    Ref<OrderView> orderView;
    Ref<CheckMark> checkMark;
    Ref<Image> likeImage;
    Curve serveAnimationCurve;
    /// Where a served dish lies in the sorting order while it flies.
    int flightSortingOrder = 0;
    Curve curveObjectXScale;
    Curve curveObjectYScale;
    Ref<Image> timerHolderImage;
    /// The patience bar.
    Ref<Image> timerImage;
    /// Full patience, in seconds.
    float customerWaitTime = 20;
    Color red{1, 0, 0};
    Color green{0, 0.5f, 0};
    Color yellow{1, 1, 0};
    /// Whether a lollipop or modak would be of use.
    bool canGiveMuffin = true;
    Ref<LollipopAndModakSliderEffect> lollipopAndModakSliderEffect;
    Ref<ColorLerpWithCurveSprite> redAlertGlowEffect;
    Ref<AnimateScaleWithCurve> likeBlastScaleAniamation;
    Ref<RotateWithCurve> likeBlastRotation;
    Ref<ParticleEffect> likeBlastEffect;
    /// The countdown, or the refill that leads back to it.
    RoutineHandle timerRoutiner;
    /// Seconds, like `foodOutSpeed`.
    float popUpInAnimationSpeed = 0.3f;
    Curve popUpFoodOutAnimation;
    float foodOutSpeed = 0.2f;
    /// The order shows and can be served.
    bool isCharacterReached = false;
    Ref<SceneObject> character;
    Ref<CustomerCharacter> customerCharacter;

    void ResetFoodOrder();
    void AddOrderItem(FoodItem& food);
    void SetCustomerHolderIndex(int index) { customerHolderIndex = index; }
    void SetAsLikeable(bool result) { isLikeable = result; }

    /// A figure walks in from `fromPos`; it will leave towards `goOutPos`.
    void CallCharacter(Vec2 characterPos, Vec2 fromPos, Vec2 goOutPos);
    void CallCharacterDirectly(Vec2 characterPos, Vec2 goOutPos);
    /// Pops the bubble in.
    void OnCharacterReached() { StartRoutine(ShowOrder(popUpInAnimationSpeed)); }
    /// Leaves because the shift's clock has run out.
    void GoBackCustomer();

    bool HasRequirement(const std::string& item) const;
    /// Only for a dish that `HasRequirement` accepts.
    void GiveFoodItem(FoodItem& foodItem);
    /// Takes the dish for `item`, its picture in the order, and pays for it; the last dish of the order ends the wait
    /// and counts the customer as served. A picture that the order does not hold takes nothing.
    void HandleGiveFood(FoodItem& foodItem, FoodItem& item);
    void OnCheckAnimationComplete(CheckMark& mark);

    /// How full the bar is, from 0 to 1.
    float Patience() const;
    /// Shows the bar standing still at this fill, with the colour and the mood that go with it.
    void ShowPatience(float fill);
    void StartTimerOnTutorialOver() { StartTimerOnTutorialOverWithCurrentTime(customerWaitTime); }
    void StartTimerOnTutorialOverWithCurrentTime(float time);
    bool CanBeTreated() const { return isCharacterReached && canGiveMuffin; }
    void GiveLolipop();
    void OnDazzler();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    /// Above it the bar is green.
    static constexpr float HIGH_PATIENCE = 0.6f;
    /// Below it a customer is angry and gives no like.
    static constexpr float HALF_PATIENCE = 0.5f;
    /// From here down the bar is red, and there is no tip and no praise.
    static constexpr float LOW_PATIENCE = 0.3f;

    void TakeCharacter(Vec2 goOutPos);
    Routine ShowOrder(float time);
    void SetReached(bool reached);
    Routine GiveFoodAnimation(Ref<FoodItem> dish, Ref<FoodItem> picture, float time);
    void PayTip();
    void CheckAllOrderOfCustomerSatisfied();
    void OnCustomerWaitTimeOver();
    Routine WaitTimeAnimationOver(bool isAngry);
    void DeSpawnRequiredOrders();
    void EndVisit();

    Routine StartTimer(float total);
    Routine RefillWithLollipop();
    Routine RefillWithModak();
    Routine Refill();
    /// Stops and hides the bar for the rest of the visit; its fill stays as it is.
    void RetireBar();
    void SetBarShown(bool shown);
    void ShowMood();
    void HandleTipValue();
    void HandleRedAlertAnimation();
    void HandleLikeImage();
    Routine BlastLike();

    /// Accepted dishes whose check mark has not finished yet.
    int noOfCallsAwaited = 0;
    Vec2 goBackPos{0};
    float waitTime = 0;
    bool isLikeable = false;
    bool isBlastPlaying = false;
    bool isLeaving = false;
    /// What each part of a dish would add to the tip now.
    int tipValue = 0;
    int tempTotalTipValue = 0;
    int customerHolderIndex = 0;
};
