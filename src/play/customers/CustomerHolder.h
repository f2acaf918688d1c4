#pragma once

#include "engine/scene/Component.h"

class Customer;

/// A seat at the counter. Its object's rectangle holds the figure and the order bubble.
class CustomerHolder final : public Component {
public:
    /// The customer last seated here, who may have left since.
    Ref<Customer> customer;
    /// Where the figure stands.
    Ref<SceneObject> characterPos;
    int index = 0;

    void AddCustomer(Customer& arriving);
    /// Resets the visit of `leaving` if this is its seat.
    bool IfContainsRemoveCustomer(Customer& leaving);

    void Describe(Fields& fields) override;
};
