/*
 * Runs both axes of a squeeze from one shared progress. At the end it either begins again or
 * disables the component, and OnDisable then restores the start size.
 */
#include "framework/motion/ItemAnimation.h"

#include "engine/content/Fields.h"
#include "framework/helpers/WrenfoldHelper.h"

REGISTER_COMPONENTS(ItemAnimation);

Vec2 Squeeze::SizeAt(float progress) const {
    return {Lerp(startSize.x, endSize.x, xCurve.Evaluate(progress)),
            Lerp(startSize.y, endSize.y, yCurve.Evaluate(progress))};
}

void Squeeze::DescribeSqueeze(Fields& fields) { FIELDS(startSize, endSize, xCurve, yCurve); }

void ItemAnimation::Describe(Fields& fields) {
    DescribeSqueeze(fields);
    FIELDS(speed, useLoop);
    OPERATION(Animate);
}

void ItemAnimation::AssignFromSize2() {
    // Half a unit to either side: a scale of 1 gives the sizes 0.5 and 1.5.
    startSize = WrenfoldHelper::VectorAddition(Object().LocalScale(), -0.5f);
    endSize = WrenfoldHelper::VectorAddition(Object().LocalScale(), 0.5f);
}

void ItemAnimation::Update() {
    progress += Time::Delta() * speed;
    if (progress < 1) return Object().SetLocalScale(SizeAt(progress));
    progress = 0;
    if (!useLoop) SetEnabled(false);
}

void ItemAnimation::OnDisable() {
    // Also needed when disabled halfway, so that the next squeeze starts from the beginning.
    progress = 0;
    Object().SetLocalScale(SizeAt(0));
}
