/*
 * Ties a customer to a seat by parenting its object there.
 */
#include "play/customers/CustomerHolder.h"

#include "engine/content/Fields.h"
#include "play/customers/Customer.h"

REGISTER_COMPONENTS(CustomerHolder);

void CustomerHolder::Describe(Fields& fields) { REQUIRED_FIELDS(characterPos, index); }

void CustomerHolder::AddCustomer(Customer& arriving) {
    customer = &arriving;
    arriving.Object().SetParent(&Object(), false);
    arriving.Object().SetLocalPosition(Vec2(0));
}

bool CustomerHolder::IfContainsRemoveCustomer(Customer& leaving) {
    // The seat keeps its `customer` after a visit, so a match means a visit under way only if the
    // seat is occupied.
    if (customer != &leaving) return false;
    leaving.ResetFoodOrder();
    return true;
}
