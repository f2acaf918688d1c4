#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// Takes a step so many times a second of game time, but at most once a frame.
class SteppedAnimation : public Component {
public:
    float speed = 50;

    void Describe(Fields& fields) override;

protected:
    void Update() override;
    virtual void Step() = 0;
    void RestartClock() { time = 0; }

private:
    float time = 0;
};

/// Shows its sprites in turn, round and round.
class SpriteSequence : public SteppedAnimation {
public:
    std::vector<Sprite> sprites;

    /// Goes back to its first sprite and the start of its clock.
    void Restart();

    void Describe(Fields& fields) override;

protected:
    void Start() override { Show(sprites.at(index)); }
    void Step() override;
    virtual void Show(const Sprite& sprite) = 0;

    size_t index = 0;
};

/// On the sprite renderer of its object.
class SpriteAnimation final : public SpriteSequence {
protected:
    void Show(const Sprite& sprite) override;
};

/// On the image of its object.
class ImageAnimation : public SpriteSequence {
protected:
    void Show(const Sprite& sprite) override;
};

/// Rests on the first sprite for a part of every round of its clock.
class ImageAnimationWithWait final : public ImageAnimation {
public:
    /// The seconds at which the rest begins and the clock starts over.
    Vec2 startAndEndOfWaitTime{4, 6};

    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void Step() override;

private:
    float clock = 0;
};

/// Lights every other bulb of a row, then the rest.
class AnimateLights final : public SteppedAnimation {
public:
    std::vector<Ref<Image>> images;
    Sprite on;
    Sprite off;

    AnimateLights() { speed = 1; }
    void Describe(Fields& fields) override;

protected:
    void Step() override;

private:
    bool oddAreLit = false;
};
