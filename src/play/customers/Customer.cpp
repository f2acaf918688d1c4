/*
 * Runs a customer's visit at one seat, from arrival through serving to departure. ShowOrder opens
 * the bubble, after which HasRequirement can accept dishes. HandleGiveFood settles the money at
 * once, while GiveFoodAnimation and the CheckMark play on; noOfCallsAwaited counts the dishes
 * still in that stretch. A satisfied customer leaves through CheckAllOrderOfCustomerSatisfied and
 * others through WaitTimeAnimationOver, both waiting for that count to reach 0. Each path finishes
 * in EndVisit.
 */
#include "play/customers/Customer.h"

#include <algorithm>

#include "economy/tasks/DailyTaskManager.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/motion/RotateWithCurve.h"
#include "framework/sound/SoundManager.h"
#include "framework/tint/ColorLerpWithCurve.h"
#include "play/boosters/BoostManager.h"
#include "play/boosters/LollipopAndModakSliderEffect.h"
#include "play/customers/CheckMark.h"
#include "play/customers/ComboManager.h"
#include "play/customers/CustomerCharacter.h"
#include "play/customers/CustomerCharacterCallHandler.h"
#include "play/customers/CustomerFeedback.h"
#include "play/customers/CustomersManager.h"
#include "play/customers/OrderView.h"
#include "play/customers/TipManager.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/kitchen/FoodItem.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/TutorialManager.h"

REGISTER_COMPONENTS(Customer);

namespace {

constexpr float FLIGHT_SECONDS = 0.25f;
/// From the seat's tip position to where a word of praise starts, and how far that rises.
constexpr Vec2 FEEDBACK_OFFSET{0, 2.5f};
constexpr float FEEDBACK_RISE = 0.3f;

auto IsNamed(const std::string& name) {
    return [&name](const Ref<FoodItem>& picture) { return picture->foodItemName == name; };
}

}  // namespace

void Customer::Describe(Fields& fields) {
    REQUIRED_FIELDS(orderView, checkMark, likeImage, timerHolderImage, timerImage, lollipopAndModakSliderEffect);
    REQUIRED_FIELDS(redAlertGlowEffect, likeBlastScaleAniamation, likeBlastRotation, likeBlastEffect);
    FIELDS(serveAnimationCurve, flightSortingOrder, curveObjectXScale, curveObjectYScale, popUpInAnimationSpeed);
    FIELDS(popUpFoodOutAnimation, foodOutSpeed, customerWaitTime, red, green, yellow);
}

void Customer::OnEnable() {
    // When the player's time runs out the customer leaves without the angry expression.
    Listen(EventManager::onPlayerTimeOut, [this] { GoBackCustomer(); });
    SetBarShown(false);
}

void Customer::ResetFoodOrder() {
    orderView->Reset();
    // Scale 0 hides the bubble until ShowOrder grows it.
    orderView->Object().SetLocalScale(0);
    foodOrderList.clear();
    SetReached(false);
    noOfCallsAwaited = tipValue = tempTotalTipValue = 0;
    canGiveMuffin = true;
    isLeaving = false;
    likeImage->Object().SetActive(false);
    timerImage->fillAmount = 1;
    HandleRedAlertAnimation();
}

void Customer::AddOrderItem(FoodItem& food) {
    foodOrderList.emplace_back(&food);
    orderView->AddOrder(food);
}

// Arriving

void Customer::CallCharacter(Vec2 characterPos, Vec2 fromPos, Vec2 goOutPos) {
    // Has to come first, as it sets the customerCharacter that the next calls use.
    TakeCharacter(goOutPos);
    customerCharacter->SetWalkExpression();
    customerCharacter->CallCharacter(characterPos, fromPos, *this);
}

void Customer::CallCharacterDirectly(Vec2 characterPos, Vec2 goOutPos) {
    TakeCharacter(goOutPos);
    customerCharacter->CallCharacterDirectly(characterPos, *this);
}

void Customer::TakeCharacter(Vec2 goOutPos) {
    character = CustomersManager::instance->customerCharacterCallHandler->GetRandomCharacter();
    customerCharacter = character->GetComponent<CustomerCharacter>();
    // Kept until EndVisit, which sends the character there.
    goBackPos = goOutPos;
}

Routine Customer::ShowOrder(float time) {
    co_await Progress(time, [&](float t) {
        orderView->Object().SetLocalScale({curveObjectXScale.Evaluate(t), curveObjectYScale.Evaluate(t)});
    });
    // Set only once the bubble is fully open, so no dish is accepted while it grows.
    SetReached(true);
    HandleLikeImage();
    // During a tutorial the patience timer is not started here.
    if (!TutorialManager::instance->hasTutorial) StartTimerOnTutorialOver();
}

void Customer::SetReached(bool reached) {
    // Does nothing when the state is unchanged, so each push is matched by at most one pop.
    // ResetFoodOrder can thus follow a departure that already cleared the flag, without popping a
    // second entry.
    if (std::exchange(isCharacterReached, reached) == reached) return;
    std::vector<int>& entries = CustomersManager::instance->isCustomerReached;
    if (reached) {
        entries.push_back(customerHolderIndex);
    } else {
        entries.pop_back();
    }
}

// Being served

bool Customer::HasRequirement(const std::string& item) const {
    return isCharacterReached && std::ranges::any_of(foodOrderList, IsNamed(item));
}

void Customer::GiveFoodItem(FoodItem& foodItem) {
    // If the order holds the same dish twice, the first picture is taken and the other stays
    // wanted.
    const auto picture = std::ranges::find_if(foodOrderList, IsNamed(foodItem.foodItemName));
    if (picture != foodOrderList.end()) HandleGiveFood(foodItem, **picture);
}

void Customer::HandleGiveFood(FoodItem& foodItem, FoodItem& item) {
    // Looks for this very picture and not its name. One that is no longer in the order is neither
    // served nor paid.
    const auto picture = std::ranges::find(foodOrderList, Ref<FoodItem>(&item));
    if (picture == foodOrderList.end()) return;
    // Raised before the flight begins and lowered when the tick has gone, so a departure started
    // in between waits for this dish.
    ++noOfCallsAwaited;
    --orderView->foodItemsIndex;
    if (foodItem.hasPlate && foodItem.thisPlate) foodItem.thisPlate->SetActive(true);
    StartRoutine(GiveFoodAnimation(&foodItem, &item, FLIGHT_SECONDS));
    // Leaves the order at once, not on landing, so a second dish cannot be matched to a picture
    // that is already served.
    foodOrderList.erase(picture);

    // A tipValue of 2 and a dish with 3 ingredients give 2 * (1 + 3) = 8.
    const int tip = tipValue * (1 + static_cast<int>(foodItem.ingredients.size()));
    // Tips gather over the whole order and are paid together with its last dish.
    tempTotalTipValue += tip;
    GamePlayManager::instance->OnDishServed(foodItem.dishCost, tip);
    if (foodOrderList.empty()) {
        if (Patience() > LOW_PATIENCE) {
            const Vec2 seat = TipManager::Instance->tipPositions.at(customerHolderIndex)->Position();
            CustomerFeedback::Instance->ShowRandomFeedback(seat + FEEDBACK_OFFSET, FEEDBACK_RISE);
        }
        PayTip();
        RetireBar();
        DailyTaskManager::Instance->AddProgressToDailyTask(DailyTaskEnum::SERVERDCUSTOMER, 1);
    }
    // Every dish served gives the customer the full wait again.
    waitTime = customerWaitTime;
}

void Customer::PayTip() {
    // The tally is emptied even when nothing is paid, so no tip is paid twice. With the price
    // doubler picked, 8 becomes 16.
    const int amount = std::exchange(tempTotalTipValue, 0) * BoostManager::instance->CoinFactor();
    if (amount == 0 || GamePlayManager::instance->levelTarget != LevelTarget::COINS) return;
    TipManager::Instance->SetupTip(customerHolderIndex, amount);
    GamePlayManager::instance->OnTipRecieved(amount);
}

// Holds its own Refs because the picture's entry in foodOrderList is erased while this plays.
Routine Customer::GiveFoodAnimation(Ref<FoodItem> dish, Ref<FoodItem> picture, float time) {
    // Off its plate, whose own motion would carry it along.
    dish->Object().SetParent(nullptr);
    dish->SetDrawOrder(flightSortingOrder);
    const Vec2 from = dish->Object().Position();
    const Vec2 fromScale = dish->Object().LocalScale();
    // Noted now because the tick is placed here after the picture has been despawned.
    const Vec2 to = picture->Object().Position();
    const Vec2 toScale = picture->Object().LocalScale();
    // The combo counts from the start of the flight, so flying time does not use up the run's
    // timer.
    if (ComboManager::instance) ComboManager::instance->OnItemServed(to);

    co_await Progress(time, [&](float t) {
        const float factor = serveAnimationCurve.Evaluate(t);
        dish->Object().SetPosition(Lerp(from, to, factor));
        dish->Object().SetLocalScale(Lerp(fromScale, toScale, factor));
    });
    dish->DeSpawnSelf();
    // foodOutSpeed is passed as a duration, so a larger value is slower. Unclamped, a curve value
    // of -0.2 swells the picture to 1.2 times its size before it shrinks.
    co_await Progress(foodOutSpeed, [&](float t) {
        picture->Object().SetLocalScale(LerpUnclamped(toScale, Vec2(0), popUpFoodOutAnimation.Evaluate(t)));
    });
    picture->DeSpawnSelf();

    if (GamePlayManager::instance->levelTarget == LevelTarget::DISHES) {
        RestaurantUI::Current().gameView->PerforServeFx(Object().Position(), ServeFx::DISH);
    }
    SoundManager::Instance->PlayItemConfirmed();
    // The mark calls OnCheckAnimationComplete when it is done, which lowers the count raised in
    // HandleGiveFood.
    Pool::Spawn(checkMark)->DoAnimation(to, *this);
    customerCharacter->SetSmileExpression();
}

// With two dishes under way, the first tick lowers the count from 2 to 1 and stops there; the
// second one rearranges the bubble and checks whether the visit is over.
void Customer::OnCheckAnimationComplete(CheckMark& mark) {
    Pool::Recycle(mark.Object());
    // The bubble keeps its layout for as long as another dish or tick is on its way to a place in it.
    if (--noOfCallsAwaited > 0) return;
    orderView->ReArrangeOrder();
    ShowMood();
    CheckAllOrderOfCustomerSatisfied();
}

void Customer::CheckAllOrderOfCustomerSatisfied() {
    // Dishes still wanted keep the customer seated.
    if (!foodOrderList.empty() || !character) return;
    // Mood and position are taken before EndVisit hands the seat back to CustomersManager.
    const bool likes = isLikeable && Patience() >= HALF_PATIENCE;
    const Vec2 likePosition = likeImage->Object().Position();
    customerCharacter->SetWalkExpression();
    EndVisit();
    if (!likes) return;
    GamePlayManager::instance->SetIsLiked();
    RestaurantUI::Current().gameView->PerforServeFx(likePosition, ServeFx::LIKE);
}

// Leaving unserved

void Customer::OnCustomerWaitTimeOver() {
    // First, because the departure of the last customer ends the shift, after which no rule can break.
    GamePlayManager::instance->OnCustomerLeft(character);
    StartRoutine(WaitTimeAnimationOver(true));
}

void Customer::GoBackCustomer() { StartRoutine(WaitTimeAnimationOver(false)); }

Routine Customer::WaitTimeAnimationOver(bool isAngry) {
    // The wait running out and the player's time running out can both lead here; only the first
    // one goes on.
    if (std::exchange(isLeaving, true)) co_return;
    // From here HasRequirement refuses dishes, so the count awaited below is not raised by a new
    // match through it.
    SetReached(false);
    RetireBar();
    // Dishes already given finish their flight and tick before the character walks off.
    co_await Until([this] { return noOfCallsAwaited == 0; });
    if (isAngry) {
        customerCharacter->SetWalkangyExpression();
    } else {
        customerCharacter->SetWalkExpression();
    }
    DeSpawnRequiredOrders();
    EndVisit();
}

void Customer::DeSpawnRequiredOrders() {
    // The list is emptied before the first picture is despawned, and the loop runs over the old
    // contents, so no despawned picture stays in the order.
    for (const auto& picture : std::exchange(foodOrderList, {})) picture->DeSpawnSelf();
}

void Customer::EndVisit() {
    // The walk home starts wherever the character stands now, which need not be the seat.
    customerCharacter->SendCharacterHome(character->Position(), goBackPos);
    if (CustomersManager::instance) CustomersManager::instance->OnCustomerOrderSatisfied(*this);
}
