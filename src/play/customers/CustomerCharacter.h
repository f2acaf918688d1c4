#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class Customer;
class SortingGroup;

/// The figure of a customer: it walks to its seat, shows its mood and walks away again.
class CustomerCharacter final : public Component {
public:
    /// World units a second.
    float characterMovementSpeed = 5;
    Ref<Animator> sk;
    Ref<SortingGroup> meshResderer;
    int characterReachedSortingOrderIndex = -1;
    int characterWalkingSortingOrderIndex = -10;
    std::string walkAnimation;
    std::string walkangryAnimation;
    std::string smileAnimation;
    std::string smile1Animation;
    std::string angryAnimation;
    std::string idelAnimation;

    void CallCharacter(Vec2 toPos, Vec2 fromPos, Customer& customer);
    void CallCharacterDirectly(Vec2 toPos, Customer& customer);
    /// A figure that is still walking in turns round. It goes back to the pool when it gets there.
    void SendCharacterHome(Vec2 fromPos, Vec2 toPos);

    void SetWalkExpression() { Play(walkAnimation); }
    void SetWalkangyExpression() { Play(walkangryAnimation); }
    void SetAngryExpression() { Play(angryAnimation); }
    void SetIdelExpression() { Play(idelAnimation); }
    void SetSmileExpression();
    void SetCharacterMeshSpriteOrder(int sortingOrder);

    void Describe(Fields& fields) override;

protected:
    void Validate() override;

private:
    void Play(const std::string& animation);
    Routine PerformCharacterAnimation(Vec2 toPos, Vec2 fromPos, Ref<Customer> customer);
    Routine CustomerGoOutAnimation(Vec2 fromPos, Vec2 toPos);
    Routine Walk(Vec2 fromPos, Vec2 toPos);
    void TakeSeat(Customer& customer);
};

/// Marks a figure's template as animated; the `CustomerCharacter` chooses what plays.
class CharacterAnimationController final : public Component {};
