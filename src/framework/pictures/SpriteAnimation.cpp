/*
 * A shared clock turns game time into calls of `Step`, and the subclasses decide what a step
 * changes: the next sprite of a list, or which lights are on. Sequences pass the chosen sprite to
 * `Show`, which writes it to the renderer or the image.
 */
#include "framework/pictures/SpriteAnimation.h"

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(SpriteAnimation, ImageAnimation, ImageAnimationWithWait, AnimateLights);

void SteppedAnimation::Describe(Fields& fields) { FIELDS(speed); }

void SteppedAnimation::Update() {
    time += Time::Delta() * speed;
    if (time < 1) return;
    // Time beyond 1 is dropped, so a long frame is not made up for later.
    time = 0;
    Step();
}

void SpriteSequence::Describe(Fields& fields) {
    SteppedAnimation::Describe(fields);
    REQUIRED_FIELDS(sprites);
}

void SpriteSequence::Restart() {
    RestartClock();
    index = 0;
    if (!sprites.empty()) Show(sprites.front());
}

void SpriteSequence::Step() {
    if (++index >= sprites.size()) index = 0;
    Show(sprites.at(index));
}

void SpriteAnimation::Show(const Sprite& sprite) { GetComponent<SpriteRenderer>()->sprite = sprite; }

void ImageAnimation::Show(const Sprite& sprite) { GetComponent<Image>()->sprite = sprite; }

void ImageAnimationWithWait::Describe(Fields& fields) {
    ImageAnimation::Describe(fields);
    FIELDS(startAndEndOfWaitTime);
}

void ImageAnimationWithWait::Update() {
    clock += Time::Delta();
    // The base may call `Step`, which reads `clock`, so the clock moves on before it and wraps
    // after it.
    ImageAnimation::Update();
    if (clock >= startAndEndOfWaitTime.y) clock = 0;
}

void ImageAnimationWithWait::Step() {
    const bool isResting = index == 0 && clock >= startAndEndOfWaitTime.x && clock <= startAndEndOfWaitTime.y;
    if (!isResting) ImageAnimation::Step();
}

void AnimateLights::Describe(Fields& fields) {
    SteppedAnimation::Describe(fields);
    REQUIRED_FIELDS(images, on, off);
}

void AnimateLights::Step() {
    oddAreLit = !oddAreLit;
    for (size_t place = 0; place < images.size(); ++place) {
        const bool isOdd = place % 2 == 1;
        // The first step sets `oddAreLit`, lighting places 1 and 3 and darkening 0 and 2.
        images[place]->sprite = isOdd == oddAreLit ? on : off;
    }
}
