/*
 * Runs the flow of customers through the counter. StartTimer turns the schedule into waiting
 * customers, and CallNextCustomer gives one a free seat, a pooled Customer, the next order and a
 * way in and out. Seats move between the empty and the occupied list, and the search for who gets
 * a dish or a treat goes through the occupied one. OnCustomerOrderSatisfied closes a visit: it
 * lowers the count, checks for the end of the shift, then gives back look, customer and seat.
 * SetOrders has to come before the first arrival, since seating deals from its list.
 */
#include "play/customers/CustomersManager.h"

#include <algorithm>

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "framework/helpers/Extentions.h"
#include "play/customers/Customer.h"
#include "play/customers/CustomerCharacterCallHandler.h"
#include "play/customers/CustomerHolder.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/FoodManager.h"
#include "play/shift/GamePlayManager.h"

REGISTER_COMPONENTS(CustomersManager);

namespace {

constexpr int SEATS = 4;
/// The first gap of a schedule is this many seconds shorter than the others.
constexpr float HEAD_START = 5;
constexpr float VARIATION_AFTER_TUTORIAL = 1;

template <class List>
int RandomIndexOf(const List& list) {
    return Random::Shared().Range(0, static_cast<int>(list.size()));
}

bool IsLimitedByCustomers() { return GamePlayManager::instance->mainConstraint == MainConstraint::CUSTOMERS; }

}  // namespace

void CustomersManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(customerTemplate, emptyCustomerHolders, customerGenerationPoints);
    REQUIRED_FIELDS(modakGraffiti, customerCharacterCallHandler);
    FIELDS(dazzlerTime, customerWaitTime, customerInitialWaitTime);
}

void CustomersManager::Validate() {
    const auto x = [](const Ref<CustomerHolder>& seat) { return seat->Object().Position().x; };
    // The sorting lets the position passed to CallCustomerDirectly stand for a place at the
    // counter, as long as no freed seat has been added at the end of the list.
    if (emptyCustomerHolders.size() != SEATS || !std::ranges::is_sorted(emptyCustomerHolders, {}, x)) {
        throw ContentError("emptyCustomerHolders: a restaurant needs four seats, listed from left to right");
    }
    if (customerGenerationPoints.size() < 2) throw ContentError("customerGenerationPoints: at least two are needed");
}

void CustomersManager::Awake() {
    instance = this;
    customerCharacterCallHandler->InitializeList();
}

// The schedule

void CustomersManager::SetOrders(bool isDynamic, std::vector<Order> shiftOrders) {
    orders = std::move(shiftOrders);
    if (isDynamic) Extentions::Shuffle(orders);
}

void CustomersManager::SetCustomerData(int customers, float variation) {
    totalCustomers = totalCustomersNotServed = customers;
    variationTime = variation;
}

void CustomersManager::CallCustomers(int customers, float gap, float variation) {
    SetCustomerData(customers, variation);
    RestaurantUI::Current().gameView->OnConstrainUpdate(customers);
    StartArrivals(gap);
}

void CustomersManager::CallCustomersAfterTutorial(int total, int customersRemaining, int customersServed, float gap,
                                                  float /*variation*/) {
    // A visit may end before the hand-back or after it; either way it counts once.
    const int visitsEnded = total - totalCustomersNotServed;
    // With a total of 10, 9 not yet done and 2 served, one visit has ended and one is counted
    // early. The count drops to 8, and its sum with countedEarly, which the display shows, stays 9
    // until that visit ends.
    countedEarly = std::max(0, customersServed - visitsEnded);
    totalCustomersNotServed -= countedEarly;
    totalCustomers = customersRemaining;
    variationTime = VARIATION_AFTER_TUTORIAL;
    StartArrivals(gap);
}

void CustomersManager::StopCallingNewCustomers() {
    totalCustomers = waitingCustomers = 0;
    // A schedule stopped midway does not get to set isCustomersOver, so the visits still under way
    // do not end the shift through EndShiftIfAllAreDone.
    customerRoutine.Stop();
}

void CustomersManager::StartArrivals(float gap) {
    nextCustomerTime = gap;
    // Two schedules running at once would both draw on totalCustomers and bring people in too
    // fast.
    customerRoutine.Stop();
    customerRoutine = StartRoutine(StartTimer());
}

Routine CustomersManager::StartTimer() {
    co_await Seconds(customerInitialWaitTime);
    // With a gap of 8 and an initial wait of 1, the first customer is due after about 4 seconds; a
    // gap of 5 or less brings the first as soon as the initial wait is over.
    float dueIn = nextCustomerTime - HEAD_START;
    while (totalCustomers > 0) {
        dueIn -= Time::Delta();
        if (dueIn < 0) {
            ++waitingCustomers;
            --totalCustomers;
            // If no seat is free, the customer stays in waitingCustomers and gets another chance
            // at a later arrival or in the loop below.
            CallNextCustomer();
            dueIn = nextCustomerTime - Random::Shared().Range(0.f, variationTime);
        }
        co_await NextFrame();
    }
    while (waitingCustomers > 0) {
        CallNextCustomer();
        co_await NextFrame();
    }
    // Set before the check, which reads it. If seats are still taken, the check is left to the
    // visits as they end.
    isCustomersOver = true;
    // The customers of a tutorial may have been the only ones.
    if (occupiedCustomerHolders.empty()) EndShiftIfAllAreDone();
}

// Seats

void CustomersManager::CallNextCustomer() {
    if (emptyCustomerHolders.empty()) return;
    CustomerHolder& seat = GetRandomUnsedCustomerHolder();
    Customer& customer = SeatCustomer(seat);
    customer.SetAsLikeable(GamePlayManager::instance->levelTarget == LevelTarget::LIKES);

    const int entry = RandomIndexOf(customerGenerationPoints);
    const Vec2 wayIn = customerGenerationPoints[entry]->Position();
    // The way out differs from the way in: a figure from point 0 leaves by 1, one from any other
    // point by 0.
    const Vec2 wayOut = customerGenerationPoints[entry == 0 ? 1 : 0]->Position();
    customer.CallCharacter(seat.characterPos->Position(), wayIn, wayOut);
    --waitingCustomers;
}

void CustomersManager::CallCustomerDirectly(int pos) {
    CustomerHolder& seat = TakeSeat(pos);
    SeatCustomer(seat).CallCharacterDirectly(seat.characterPos->Position(), customerGenerationPoints[1]->Position());
}

CustomerHolder& CustomersManager::GetRandomUnsedCustomerHolder() {
    return TakeSeat(RandomIndexOf(emptyCustomerHolders));
}

CustomerHolder& CustomersManager::TakeSeat(int pos) {
    // The seat gets a Ref of its own, because the erase removes the list's entry; a position out
    // of range throws here, before either list changes.
    const Ref<CustomerHolder> seat = emptyCustomerHolders.at(pos);
    emptyCustomerHolders.erase(emptyCustomerHolders.begin() + pos);
    occupiedCustomerHolders.push_back(seat);
    return *seat;
}

Customer& CustomersManager::SeatCustomer(CustomerHolder& seat) {
    Customer& customer = *Pool::Spawn(customerTemplate);
    customer.ResetFoodOrder();
    customer.SetCustomerHolderIndex(seat.index);
    seat.AddCustomer(customer);
    LoadCustomerOrder(customer);
    return customer;
}

void CustomersManager::LoadCustomerOrder(Customer& customer) {
    customer.customerWaitTime = customerWaitTime;
    for (const OrderItem& item : orders.at(currentOrderIndex).orderItems) customer.AddOrderItem(*GetDish(item));
    // Orders are dealt in a circle: with three of them the index runs 0, 1, 2, 0. An empty list
    // throws at the `at` above, before this division.
    currentOrderIndex = (currentOrderIndex + 1) % static_cast<int>(orders.size());
}

Ref<FoodItem> CustomersManager::GetDish(OrderItem orderItem) const { return FoodManager::instance->GetDish(orderItem); }

std::vector<Ref<Customer>> CustomersManager::SeatedCustomers() const {
    std::vector<Ref<Customer>> seated;
    for (const auto& seat : occupiedCustomerHolders) seated.push_back(seat->customer);
    return seated;
}

void CustomersManager::OnCustomerOrderSatisfied(Customer& customer) {
    HandleUICustomerCount();
    EndShiftIfAllAreDone();

    // The predicate also resets the visit. The search stops at the first match, so only the seat
    // that holds this customer is affected.
    const auto seat = std::ranges::find_if(occupiedCustomerHolders,
                                           [&](const auto& each) { return each->IfContainsRemoveCustomer(customer); });
    if (seat == occupiedCustomerHolders.end()) return;
    customerCharacterCallHandler->RemoveFromUsedList(customer);
    Pool::Recycle(customer.Object());
    // The seat is copied over before the erase, which invalidates the iterator.
    emptyCustomerHolders.push_back(*seat);
    occupiedCustomerHolders.erase(seat);
}

void CustomersManager::HandleUICustomerCount() {
    if (!IsLimitedByCustomers()) return;
    // A visit that the hand-back has already counted off uses up countedEarly, so that
    // totalCustomersNotServed is not lowered twice for it.
    if (countedEarly > 0) {
        --countedEarly;
    } else {
        --totalCustomersNotServed;
    }
    RestaurantUI::Current().gameView->OnConstrainUpdate(totalCustomersNotServed + countedEarly);
}

void CustomersManager::EndShiftIfAllAreDone() const {
    if (isCustomersOver && totalCustomersNotServed + countedEarly <= 0) GamePlayManager::instance->OnCustomersOver();
}

// Dishes and treats

bool CustomersManager::CanGiveFoodItem(FoodItem* item) {
    Ref<Customer> best;
    for (const auto& customer : SeatedCustomers()) {
        if (!customer->HasRequirement(item->foodItemName)) continue;
        // A tie goes to the one seated later: of two customers at 0.4, the second gets the dish.
        if (!best || customer->Patience() <= best->Patience()) best = customer;
    }
    if (!best) return false;
    best->GiveFoodItem(*item);
    return true;
}

void CustomersManager::GiveLolipop() {
    if (isDazzlerOn) return;
    Ref<Customer> best;
    for (const auto& customer : SeatedCustomers()) {
        // The starting limit of 1 passes over a full bar, and the strict comparison leaves a tie
        // with the customer who sat down first.
        if (customer->CanBeTreated() && customer->Patience() < (best ? best->Patience() : 1)) best = customer;
    }
    if (best) best->GiveLolipop();
}

void CustomersManager::ActivateDazzler() {
    isDazzlerOn = true;
    for (const auto& customer : SeatedCustomers()) {
        if (!customer->CanBeTreated()) continue;
        customer->OnDazzler();
        modakGraffiti->Play();
    }
    // The flag drops after dazzlerTime, 3 seconds by default, but a treated customer also spends 1
    // second on the refill; until that is over, canGiveMuffin keeps lollipops away from them.
    After(dazzlerTime, [this] { isDazzlerOn = false; });
}
