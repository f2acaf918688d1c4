/*
 * `PlayAnimation` notes where the images are and starts `FlyAll`, which launches one `Fly` per
 * image and finally calls `PutBack`.
 */
#include "framework/effects/LerpMultipleImages.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(LerpMultipleImages);

void LerpMultipleImages::Describe(Fields& fields) {
    REQUIRED_FIELDS(shopIcon);
    FIELDS(images, animationCurve, scaleCurve, iconGradient, maximumScale);
    FIELDS(speed, waitTimeForEach, waitTimeForAnimation);
    OPERATION(PlayAnimation);
}

void LerpMultipleImages::PlayAnimation() {
    // Must come before the places are noted; otherwise a second call during a flight would record
    // places in mid-air.
    PutBack();
    for (const Ref<Image>& image : images) startPositions.push_back(image->Object().LocalPosition());
    StartRoutine(FlyAll());
}

Routine LerpMultipleImages::FlyAll() {
    const Vec2 icon = shopIcon->Position();
    for (const Ref<Image>& image : images) {
        // Started but not awaited, so flights overlap. A flight still under way when the last wait
        // ends is cut short.
        StartRoutine(Fly(image, icon));
        co_await Seconds(waitTimeForEach);
    }
    co_await Seconds(waitTimeForAnimation);
    PutBack();
}

Routine LerpMultipleImages::Fly(Ref<Image> image, Vec2 to) {
    const Vec2 from = image->Object().Position();
    co_await Progress(speed, [&](float t) {
        // Unclamped, so a curve value of 1.1 carries the image a tenth of the way past the icon.
        image->Object().SetPosition(LerpUnclamped(from, to, animationCurve.Evaluate(t)));
        image->Object().SetLocalScale(LerpUnclamped(Vec2(1), maximumScale, scaleCurve.Evaluate(t)));
        image->color = iconGradient.Evaluate(t);
    });
}

void LerpMultipleImages::PutBack() {
    StopAllRoutines();
    // Counts the noted places, so nothing moves before the first run; `images` must not shrink
    // while places are noted.
    for (size_t i = 0; i < startPositions.size(); ++i) {
        images[i]->Object().SetLocalPosition(startPositions[i]);
        images[i]->color = iconGradient.Evaluate(0);
    }
    startPositions.clear();
}
