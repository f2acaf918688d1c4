#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "play/customers/Order.h"

class Customer;
class CustomerCharacterCallHandler;
class CustomerHolder;
class FoodItem;
class ParticleEffect;

/// Brings a shift's customers in, seats them, deals their orders and chooses who gets a finished dish.
class CustomersManager final : public Component {
public:
    static inline Ref<CustomersManager> instance;

    Ref<Customer> customerTemplate;
    /// The free seats; at first all of them, from left to right.
    std::vector<Ref<CustomerHolder>> emptyCustomerHolders;
    /// In the order in which they were taken.
    std::vector<Ref<CustomerHolder>> occupiedCustomerHolders;
    /// Where figures enter and leave.
    std::vector<Ref<SceneObject>> customerGenerationPoints;
    /// Seconds between two arrivals.
    float nextCustomerTime = 0;
    /// Seconds for which a modak holds a refilled customer's patience.
    float dazzlerTime = 3;
    bool isDazzlerOn = false;
    /// Customers still to arrive.
    int totalCustomers = 0;
    /// Customers of a customer-limited shift who are neither served nor gone.
    int totalCustomersNotServed = 0;
    float customerWaitTime = 30;
    float customerInitialWaitTime = 1;
    Ref<ParticleEffect> modakGraffiti;
    Ref<CustomerCharacterCallHandler> customerCharacterCallHandler;
    /// One entry for every customer whose order shows; only their number counts.
    std::vector<int> isCustomerReached;
    std::vector<Order> orders;

    void SetOrders(bool isDynamic, std::vector<Order> shiftOrders);
    /// Records the count without calling anybody, for a shift that opens with a tutorial.
    void SetCustomerData(int customers, float variation);
    void CallCustomers(int customers, float gap, float variation);
    void CallCustomersAfterTutorial(int total, int customersRemaining, int customersServed, float gap, float variation);
    void StopCallingNewCustomers();
    /// Seats a customer at once, at this position among the free seats.
    void CallCustomerDirectly(int pos);

    /// Hands the dish to the least patient customer who ordered it, if there is one.
    bool CanGiveFoodItem(FoodItem* item);
    /// A visit has ended, served or not.
    void OnCustomerOrderSatisfied(Customer& customer);
    /// Spends a lollipop on the least patient customer who can use one, if there is one.
    void GiveLolipop();
    void ActivateDazzler();

    Ref<FoodItem> GetDish(OrderItem orderItem) const;
    /// In the order in which they took their seats.
    std::vector<Ref<Customer>> SeatedCustomers() const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Validate() override;

private:
    void StartArrivals(float gap);
    Routine StartTimer();
    void CallNextCustomer();
    CustomerHolder& GetRandomUnsedCustomerHolder();
    CustomerHolder& TakeSeat(int pos);
    Customer& SeatCustomer(CustomerHolder& seat);
    void LoadCustomerOrder(Customer& customer);
    void HandleUICustomerCount();
    void EndShiftIfAllAreDone() const;

    /// The most by which a gap is shortened.
    float variationTime = 0;
    /// Customers who are due but have no seat yet.
    int waitingCustomers = 0;
    /// Customers whom a tutorial's hand-back counted off before their visit had ended.
    int countedEarly = 0;
    bool isCustomersOver = false;
    RoutineHandle customerRoutine;
    int currentOrderIndex = 0;
};
