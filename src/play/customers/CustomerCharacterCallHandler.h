#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Customer;

/// Lends out the restaurant's looks, so that no two customers at the counter are the same person.
class CustomerCharacterCallHandler final : public Component {
public:
    /// The figures' templates.
    std::vector<Ref<SceneObject>> customerCharacters;

    void InitializeList() { unUsedCharacterListIndex = customerCharacters; }
    /// A figure from the pool. The look that left last is not chosen while another is free.
    Ref<SceneObject> GetRandomCharacter();
    /// Frees the look of this customer's figure, which walks out by itself.
    void RemoveFromUsedList(const Customer& customer);

    void Describe(Fields& fields) override;

protected:
    void Validate() override;

private:
    /// The place of a look among the free ones.
    int GetRandomCustomerIndex() const;

    struct Loan {
        Ref<SceneObject> look;
        Ref<SceneObject> figure;
    };

    /// The free looks, with the one that came back last at the end.
    std::vector<Ref<SceneObject>> unUsedCharacterListIndex;
    /// The figures of the visits under way, each with the look that it was made from.
    std::vector<Loan> usedCharacterIndex;
};
