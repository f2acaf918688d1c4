#pragma once

#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

struct Particle {
    /// In the world for a world-space effect, otherwise in the effect's object.
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float age;
    float lifetime;
    Color color;
    int sprite;
};

/// Steam, sparks, confetti. Lengths are in its object's local units, and a pair is a range to draw from.
class ParticleEffect final : public Graphic {
public:
    /// Each particle takes one of these, and one of the colours if there are any.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

    bool playOnEnable = false;
    /// Whether it emits until stopped, or for `duration` seconds.
    bool loop = true;
    float duration = 1;
    /// Particles a second.
    float emissionRate = 0;
    /// Particles at once, when it starts.
    int burst = 0;
    int maxParticles = 100;
    /// The size of the ellipse in which particles are born.
    Vec2 area{0};

    Vec2 lifetime{1};
    Vec2 speed{0};
    /// Degrees anticlockwise from the x axis.
    Vec2 direction{0, 360};
    /// The width.
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    Gradient colorOverLife;
    std::optional<Curve> sizeOverLife;

    float playbackSpeed = 1;
    bool realTime = false;
    /// Whether particles stay behind when the object moves.
    bool worldSpace = false;
    bool additive = false;
    /// Without one it lies where an image on its object would.
    std::optional<int> sortingOrder;

    /// These three reach the effects below this one too. After `Stop` the living particles run their course.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return isEmitting; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    std::vector<Particle>& Particles() { return particles; }

    void Describe(Fields& fields) override;
    std::optional<Rect> Extent() const override;
    int SortingOrder(int inherited) const override { return sortingOrder.value_or(inherited); }
    void Draw(Painter& painter) override;

protected:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimationStep() override;

private:
    template <class Action>
    void ForEachEffect(Action action);
    void Begin();
    void Emit(int count);
    void Move(float seconds);

    std::vector<Particle> particles;
    bool isEmitting = false;
    float emittingFor = 0;
    float owed = 0;
};
