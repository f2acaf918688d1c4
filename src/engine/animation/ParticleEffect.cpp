/*
 * Simulates particles on the CPU and draws each as a textured quad. Begin starts an emission by
 * resetting its clock and what it owes; from then on each AnimationStep moves the living
 * particles, emits the whole part of `owed` and decides whether emission goes on. Stepping
 * continues until emission has ended and the last particle is gone. Position, velocity and size
 * are kept in world or object space as `worldSpace` says, so emitting, moving, measuring and
 * drawing must agree on that flag.
 */
#include "engine/animation/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineParts.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENTS(ParticleEffect);

void ParticleEffect::Describe(Fields& fields) {
    Graphic::Describe(fields);
    REQUIRED_FIELDS(sprites);
    FIELDS(colors, playOnEnable, loop, duration, emissionRate, burst, maxParticles, area);
    FIELDS(lifetime, speed, direction, size, rotation, spin, gravity, drag, colorOverLife, sizeOverLife);
    FIELDS(playbackSpeed, realTime, worldSpace, additive, sortingOrder);
    OPERATION(Play);
    OPERATION(Stop);
}

void ParticleEffect::Validate() {
    // Emit picks an index into `sprites` and Draw dereferences that entry unchecked, so neither an
    // empty list nor an empty entry may pass.
    if (sprites.empty() || std::ranges::count(sprites, Sprite()) > 0) throw ContentError("a particle needs a sprite");
}

template <class Action>
void ParticleEffect::ForEachEffect(Action action) {
    Object().ForEachComponent([&](Component& component) {
        if (auto* effect = dynamic_cast<ParticleEffect*>(&component)) action(*effect);
    });
}

void ParticleEffect::Play() {
    ForEachEffect([](ParticleEffect& effect) { effect.Begin(); });
}

void ParticleEffect::Stop() {
    // Only emission ends here; AnimationStep keeps calling Move while particles are left.
    ForEachEffect([](ParticleEffect& effect) { effect.isEmitting = false; });
}

void ParticleEffect::Clear() {
    ForEachEffect([](ParticleEffect& effect) { effect.particles.clear(); });
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleEffect::OnDisable() {
    isEmitting = false;
    particles.clear();
}

void ParticleEffect::Begin() {
    // A looping effect that already emits is left alone, while one with a duration starts over,
    // burst included. Particles still alive are kept in both cases.
    if (!IsActiveAndEnabled() || (isEmitting && loop)) return;
    // The clamp bounds only the memory taken in advance: a negative maximum would turn into a huge
    // size, and a maximum above 1000 still lets the vector grow later.
    particles.reserve(std::clamp(maxParticles, 0, 1000));
    isEmitting = true;
    emittingFor = 0;
    // Owed rather than emitted, since the caller may yet move the effect in this frame.
    owed = static_cast<float>(burst) + (emissionRate > 0 ? 1 : 0);
}

void ParticleEffect::AnimationStep() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta(realTime ? Clock::REAL : Clock::GAME) * playbackSpeed;
    // Moving comes before emitting, so new particles are first seen where they were born, at age
    // 0.
    Move(seconds);
    if (!isEmitting) return;

    owed += emissionRate * seconds;
    Emit(static_cast<int>(owed));
    // The fraction carries over to the next step. With a burst of 10 and a rate of 5, Begin owes
    // 11; a step of 0.1 seconds makes that 11.5, emits 11 and keeps 0.5. Whole particles that
    // `maxParticles` turned away are dropped, not owed.
    owed -= std::floor(owed);
    emittingFor += seconds;
    // Tested after emitting, so even a duration of 0 gives its burst in one step.
    isEmitting = loop || emittingFor < duration;
}

void ParticleEffect::Emit(int count) {
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    if (count <= 0) return;
    Random& random = Engine::Parts::Current().effectsRandom;
    const Affine toSpace = worldSpace ? Object().LocalToWorld() : Affine();
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = UnitVector(random.Within(direction));
        // The unit circle has radius 1, hence the halved area below: an area of (4, 2) gives
        // births from -2 to 2 across and from -1 to 1 up.
        particles.push_back({
            .position = toSpace(random.InsideUnitCircle() * area / 2.f),
            .velocity = toSpace.Stretch(heading * random.Within(speed)),
            .size = random.Within(size) * Length(toSpace.xAxis),
            .rotation = random.Within(rotation),
            .spin = random.Within(spin),
            .age = 0,
            .lifetime = random.Within(lifetime),
            .color = colors.empty() ? Color() : random.Pick(colors),
            .sprite = random.Range(0, static_cast<int>(sprites.size())),
        });
    }
}

void ParticleEffect::Move(float seconds) {
    // In world space gravity grows with the object's scale but does not turn with the object.
    const Vec2 pull = gravity * seconds * (worldSpace ? Length(Object().LocalToWorld().xAxis) : 1);
    // Clamped so that a long step stops a particle instead of reversing it: a drag of 2 over 0.6
    // seconds gives 1.2, which counts as 1 and keeps no speed.
    const float kept = 1 - Clamp01(drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// The result is in the object's space either way, so world bounds are mapped back. A square of
// four times the birth width stands in for each particle's real outline, without evaluating
// `sizeOverLife`.
std::optional<Rect> ParticleEffect::Extent() const {
    if (particles.empty()) return std::nullopt;
    Rect bounds{particles[0].position, particles[0].position};
    for (const Particle& particle : particles)
        bounds = bounds.Joined(Rect::Around(particle.position, Vec2(4 * particle.size)));
    return worldSpace ? Object().LocalToWorld().Inverse()(bounds) : bounds;
}

void ParticleEffect::Draw(Painter& painter) {
    for (const Particle& particle : particles) {
        const SpriteData& sprite = *sprites[particle.sprite];
        const float life = ShareOf(particle.age, particle.lifetime);
        const float width = particle.size * (sizeOverLife ? sizeOverLife->Evaluate(life) : 1);
        const Brush brush{sprite.texture.get(), color * particle.color * colorOverLife.Evaluate(life), additive};

        // The quad is 1 wide and as high as the sprite's proportions ask, so a 64 by 32 sprite
        // gives 1 by 0.5 and scaling by `width` sets the true width.
        Polygon quad = Polygon::Quad(Rect::Around(Vec2(0), sprite.size / sprite.size.x), sprite.uv);
        quad.Transform(Affine::Of(particle.position, particle.rotation, Vec2(width)));
        if (worldSpace) {
            painter.DrawInWorld(quad, brush);
        } else {
            painter.Draw(quad, brush);
        }
    }
}
