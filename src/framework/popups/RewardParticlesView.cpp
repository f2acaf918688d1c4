/*
 * Particle effects are found by name and played together with a target object, while the flying
 * picture is started and stopped by switching its object on and off. `StopAll` brings both kinds
 * to rest.
 */
#include "framework/popups/RewardParticlesView.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(RewardParticlesView);

void TargetedParticles::Describe(Fields& fields) { REQUIRED_FIELDS(particleSystem, target, effectName); }

void TargetedParticles::Play() const {
    // The target is on before the particles start, and `Stop` undoes the two in reverse order.
    target->SetActive(true);
    particleSystem->Play();
}

void TargetedParticles::Stop() const {
    particleSystem->Stop();
    target->SetActive(false);
}

void RewardParticlesView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(targetedParticles, imageToShopAnimation);
    OPERATION(StopImageToShopAnimation);
}

void RewardParticlesView::PlayTargetedParticles(const std::string& effectName) {
    // The loop does not end at the first match: entries sharing a name play together, and an
    // unknown name plays nothing.
    for (const TargetedParticles& effect : targetedParticles) {
        if (effect.effectName == effectName) effect.Play();
    }
}

void RewardParticlesView::StopTargetedParticles(const std::string& effectName) {
    for (const TargetedParticles& effect : targetedParticles) {
        if (effect.effectName == effectName) effect.Stop();
    }
}

void RewardParticlesView::StopAll() {
    for (const TargetedParticles& effect : targetedParticles) effect.Stop();
    StopImageToShopAnimation();
}

// Shows whichever sprite the image already holds; the other overload replaces it.
void RewardParticlesView::PlayImageToShopAnimation() { imageToShopAnimation->Object().SetActive(true); }

void RewardParticlesView::PlayImageToShopAnimation(Sprite sprite) {
    PlayImageToShopAnimation();
    imageToShopAnimation->sprite = std::move(sprite);
}

void RewardParticlesView::StopImageToShopAnimation() { imageToShopAnimation->Object().SetActive(false); }
