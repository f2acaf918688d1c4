/*
 * Each frame moves the effect's particles towards the target and sets the age of those that arrive
 * to their full lifetime. Speeds are drawn on enabling and kept by slot in the particle list.
 */
#include "framework/effects/ParticleMoveAnimation.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

REGISTER_COMPONENTS(ParticleMoveAnimation);

void ParticleMoveAnimation::Describe(Fields& fields) {
    FIELDS(targetPos, target, targetPosOffset, myParticleSystem, minParticleMoveSpeed, maxParticleMoveSpeed);
}

void ParticleMoveAnimation::SetVectorFromTransform() {
    // Without an object to follow, `target` keeps its earlier value.
    if (!targetPos) return Log::Error("Assign Target First!");
    target = targetPos->Position();
}

void ParticleMoveAnimation::OnEnable() {
    if (!myParticleSystem) myParticleSystem = GetComponent<ParticleEffect>();
    // A speed belongs to a slot, not to a particle: one that changes its place in the list changes
    // its speed.
    for (float& speed : particleMoveSpeed) speed = Random::Shared().Range(minParticleMoveSpeed, maxParticleMoveSpeed);
}

void ParticleMoveAnimation::Update() {
    constexpr float ARRIVED = 0.1f;
    std::vector<Particle>& particles = myParticleSystem->Particles();
    // Keeps every slot within the speed array; particles beyond the fiftieth are dropped.
    if (particles.size() > MOST_PARTICLES) particles.resize(MOST_PARTICLES);
    if (targetPos) SetVectorFromTransform();
    const Vec2 finalPos = target + targetPosOffset;
    for (size_t slot = 0; slot < particles.size(); ++slot) {
        Particle& particle = particles[slot];
        // At speed 6 and 60 frames a second this is 0.1 units a frame.
        const float reach = Time::RealDelta() * particleMoveSpeed[slot];
        particle.position = MoveTowards(particle.position, finalPos, reach);
        // Asked after the move, before the particle's own velocity can carry it away again.
        if (Distance(particle.position, finalPos) <= ARRIVED) particle.age = particle.lifetime;
    }
}
