#pragma once

#include "engine/scene/Component.h"
#include "framework/views/OneChoice.h"

class ParticleEffect;
class ParticleMoveAnimation;
class Text;

/// Gives two or three gems away, once, and then removes itself.
class FreeGemsPopUp final : public Component {
public:
    Ref<Text> amountText;
    Ref<ParticleMoveAnimation> particleMoveAnimation;
    Ref<ParticleEffect> movingGems;

    /// Draws a new offer, without showing it.
    void LoadGems();
    void OnClaimButton();
    void ClaimAndWatchNewAd();
    /// Declines the gems. The popup goes as it does after a claim, for the rest of the visit.
    void OnClose();
    void HidePopUp();
    void DestroySelf() { Object().Destroy(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    /// Whether the gems were still to be had.
    bool GiveGems();

    int gems = 0;
    OneChoice claim;
};
