#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"

class Image;
class ParticleEffect;

struct TargetedParticles {
    Ref<ParticleEffect> particleSystem;
    /// Switched on while the effect plays.
    Ref<SceneObject> target;
    std::string effectName;

    void Play() const;
    void Stop() const;
    void Describe(Fields& fields);
};

/// The effects with which a reward is collected: named sprays of particles, and its picture flying to the shop.
class RewardParticlesView final : public BaseView {
public:
    std::vector<TargetedParticles> targetedParticles;
    /// Its object carries its own motion.
    Ref<Image> imageToShopAnimation;

    void PlayTargetedParticles(const std::string& effectName);
    void StopTargetedParticles(const std::string& effectName);
    void StopAll();
    void PlayImageToShopAnimation();
    void PlayImageToShopAnimation(Sprite sprite);
    void StopImageToShopAnimation();

    void Describe(Fields& fields) override;
};
