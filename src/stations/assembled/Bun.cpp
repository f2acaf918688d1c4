/*
 * Splits a dish into a base sprite and a pooled top part, which Reset gives back to the pool.
 */
#include "stations/assembled/Bun.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "framework/motion/ItemAnimation.h"

void Bun::Describe(Fields& fields) {
    FoodItem::Describe(fields);
    REQUIRED_FIELDS(topPartObject);
}

void Bun::Open(Sprite base, Sprite top, int topOrder) {
    SetFoodSprite(std::move(base));
    const Ref<SpriteRenderer> part = Pool::Spawn(topPartObject, &squeezeAnimation->Object());
    part->sprite = std::move(top);
    // A base at order 10 with a `topOrder` of 2 puts the top at 12.
    part->sortingOrder = spriteRenderer->sortingOrder + topOrder;
    topPart = &part->Object();
    topPart->SetLocalPosition(Vec2(0));
    topPart->SetLocalScale(1);
}

void Bun::Reset() {
    FoodItem::Reset();
    // The exchange clears `topPart`, so a second Reset does not recycle the same copy again.
    if (topPart) Pool::Recycle(*std::exchange(topPart, nullptr));
}
