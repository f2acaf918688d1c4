/*
 * Keeps a look either among the free ones or in a loan that pairs it with the figure spawned from
 * it. GetRandomCharacter moves a look from the first list to the second; RemoveFromUsedList finds
 * the loan by the customer's figure and puts the look back at the end of the free list.
 */
#include "play/customers/CustomerCharacterCallHandler.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "play/customers/Customer.h"

REGISTER_COMPONENTS(CustomerCharacterCallHandler);

void CustomerCharacterCallHandler::Describe(Fields& fields) { REQUIRED_FIELDS(customerCharacters); }

void CustomerCharacterCallHandler::Validate() {
    if (customerCharacters.size() < 6) {
        throw ContentError("customerCharacters: a restaurant needs at least six figures");
    }
}

int CustomerCharacterCallHandler::GetRandomCustomerIndex() const {
    // Range leaves out its upper bound, so the last place, where the newest return lies, is not
    // drawn: of five free looks, only 0 to 3 can come up.
    return Random::Shared().Range(0, static_cast<int>(unUsedCharacterListIndex.size()) - 1);
}

Ref<SceneObject> CustomerCharacterCallHandler::GetRandomCharacter() {
    const int index = GetRandomCustomerIndex();
    const Ref<SceneObject> look = unUsedCharacterListIndex.at(index);
    unUsedCharacterListIndex.erase(unUsedCharacterListIndex.begin() + index);
    usedCharacterIndex.push_back({look, Pool::Spawn(look.Get())});
    return usedCharacterIndex.back().figure;
}

void CustomerCharacterCallHandler::RemoveFromUsedList(const Customer& customer) {
    const auto loan = std::ranges::find(usedCharacterIndex, customer.character, &Loan::figure);
    if (loan == usedCharacterIndex.end()) return;
    unUsedCharacterListIndex.push_back(loan->look);
    usedCharacterIndex.erase(loan);
}
