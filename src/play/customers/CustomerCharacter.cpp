/*
 * Moves a customer's figure between its entry point and the counter and plays its mood clips. Both
 * ways in end in TakeSeat, which brings the figure forward and tells the Customer that it has
 * arrived; the way out ends in the pool. A walk is a routine that moves the figure one step a
 * frame, so it can be cut short between two steps.
 */
#include "play/customers/CustomerCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/draw/Visual.h"
#include "engine/scene/Templates.h"
#include "play/customers/Customer.h"

REGISTER_COMPONENTS(CustomerCharacter, CharacterAnimationController);

namespace {
constexpr float NEAR_ENOUGH = 0.1f;
}

void CustomerCharacter::Describe(Fields& fields) {
    FIELDS(characterMovementSpeed, characterReachedSortingOrderIndex, characterWalkingSortingOrderIndex);
    REQUIRED_FIELDS(sk, meshResderer);
    REQUIRED_FIELDS(walkAnimation, walkangryAnimation, smileAnimation, smile1Animation, angryAnimation, idelAnimation);
}

void CustomerCharacter::Validate() {
    for (const std::string& animation :
         {walkAnimation, walkangryAnimation, smileAnimation, smile1Animation, angryAnimation, idelAnimation}) {
        if (!sk->HasClip(animation)) throw ContentError("no animation \"" + animation + "\"");
    }
}

void CustomerCharacter::CallCharacter(Vec2 toPos, Vec2 fromPos, Customer& customer) {
    StartRoutine(PerformCharacterAnimation(toPos, fromPos, &customer));
}

void CustomerCharacter::CallCharacterDirectly(Vec2 toPos, Customer& customer) {
    Object().SetPosition(toPos);
    TakeSeat(customer);
}

void CustomerCharacter::SendCharacterHome(Vec2 fromPos, Vec2 toPos) {
    // A walk in that went on would still reach TakeSeat and show the order of a customer who is
    // leaving.
    StopAllRoutines();
    StartRoutine(CustomerGoOutAnimation(fromPos, toPos));
}

void CustomerCharacter::SetSmileExpression() {
    Play(Random::Shared().Range(0, 10) > 4 ? smile1Animation : smileAnimation);
}

void CustomerCharacter::SetCharacterMeshSpriteOrder(int sortingOrder) { meshResderer->sortingOrder = sortingOrder; }

void CustomerCharacter::Play(const std::string& animation) {
    // Customer sets the mood on every frame of its countdown, so without this test the clip would
    // be played anew each time.
    if (sk->CurrentClip() != animation) sk->Play(animation);
}

Routine CustomerCharacter::PerformCharacterAnimation(Vec2 toPos, Vec2 fromPos, Ref<Customer> customer) {
    co_await Walk(fromPos, toPos);
    TakeSeat(*customer);
}

Routine CustomerCharacter::CustomerGoOutAnimation(Vec2 fromPos, Vec2 toPos) {
    co_await Walk(fromPos, toPos);
    Pool::Recycle(Object());
}

Routine CustomerCharacter::Walk(Vec2 fromPos, Vec2 toPos) {
    SetCharacterMeshSpriteOrder(characterWalkingSortingOrderIndex);
    Object().SetPosition(fromPos);
    // The figure stops near the goal and is not set onto it: at speed 5 and 60 frames a second, a
    // walk of 1 unit ends after 11 steps, about 0.08 short.
    while (Distance(Object().Position(), toPos) > NEAR_ENOUGH) {
        Object().SetPosition(MoveTowards(Object().Position(), toPos, Time::Delta() * characterMovementSpeed));
        co_await NextFrame();
    }
}

void CustomerCharacter::TakeSeat(Customer& customer) {
    SetCharacterMeshSpriteOrder(characterReachedSortingOrderIndex);
    SetIdelExpression();
    customer.OnCharacterReached();
}
