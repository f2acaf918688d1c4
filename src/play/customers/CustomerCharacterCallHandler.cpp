#include "play/customers/CustomerCharacterCallHandler.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "play/customers/Customer.h"

REGISTER_COMPONENTS(CustomerCharacterCallHandler);

void CustomerCharacterCallHandler::Describe(Fields& fields) { REQUIRED_FIELDS(customerCharacters); }

void CustomerCharacterCallHandler::Validate() {
    if (customerCharacters.size() < 6)
        throw ContentError("customerCharacters: a restaurant needs at least six figures");
}

Ref<SceneObject> CustomerCharacterCallHandler::GetRandomCharacter() {
    const int index = Random::Shared().Range(0, static_cast<int>(freeLooks.size()) - 1);
    const Ref<SceneObject> look = freeLooks.at(index);
    freeLooks.erase(freeLooks.begin() + index);
    loans.push_back({look, Pool::Spawn(look.Get())});
    return loans.back().figure;
}

void CustomerCharacterCallHandler::RemoveFromUsedList(const Customer& customer) {
    const auto loan = std::ranges::find_if(loans, [&](const Loan& each) { return each.figure == customer.character; });
    if (loan == loans.end()) return;
    freeLooks.push_back(loan->look);
    loans.erase(loan);
}
