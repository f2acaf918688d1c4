#pragma once

#include "play/kitchen/ServingPlate.h"
#include "stations/cues/CueFX.h"
#include "stations/standard/StandardCookingTool.h"

/// The pot's lid, its glow and its steam. Its content says what the steam of a burnt or a done pot does when.
class BiriyaniCookingPotFx final : public CueFX {
public:
    Ref<SceneObject> potCover;
    Ref<SceneObject> potGlowEffect;
    Ref<ParticleEffect> potCookingSmoke;
    Ref<ParticleEffect> burnSmoke;
    Ref<ParticleEffect> onCoverOpenSteam;

    /// The lid on and the glow and steam going, or all of them gone.
    void SetPotCookingEffectSmokeAndCover(bool status);
    /// For authoring: finds the parts among its children by name.
    void AutoAssign();

    void Describe(Fields& fields) override;

protected:
    /// The lid is on, glowing and steaming, from the start of cooking until the rice is done or leaves.
    void Act(Hook hook) override { SetPotCookingEffectSmokeAndCover(hook == Hook::COOKING_START); }
};

/// Takes the biryani without a sound, larger than other plates, and always bounces it.
class BiriyaniServingPlate final : public ServingPlate {
public:
    void ServeOnPlate(FoodItem& item, std::function<void()> action = {}) override;
};

/// A pot whose rice takes the pot's own scale before it goes in.
class BiriyaniCookingPot final : public StandardCookingTool {
protected:
    void Lay(Eatable& item) override { LayAtToolScale(item); }
};
