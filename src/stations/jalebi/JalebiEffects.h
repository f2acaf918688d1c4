#pragma once

#include <vector>

#include "engine/animation/Fillable.h"
#include "engine/scene/Component.h"

class Animator;
class Material;
class ParticleEffect;
class SpriteRenderer;

/// Shows a batch frying, by stretching a one-second clip over it.
class JalebiCookingToolFx final : public Component {
public:
    Ref<SceneObject> fryingJalebi;
    Ref<Animator> jalebiAnimation;

    /// A time of 0 runs the clip through at once.
    void SetJalebi(bool status, float time);

    void Describe(Fields& fields) override;
};

/// One spiral, which grows from its middle as the clip pipes it.
class JalebiAnimation final : public Fillable {
public:
    Ref<Material> fillMaterial;
    float position = 0;

    float& FillAmount() override { return position; }

    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;
};

/// What the cooking clip calls as it goes.
class JalebiAnimationController final : public Component {
public:
    Ref<ParticleEffect> drop;
    Ref<SpriteRenderer> coneRenderer;
    /// The cone's sorting order in front (x) and behind (y).
    Vec2 coneOrders{0};
    std::vector<Ref<JalebiAnimation>> jalebisAnimation;

    void StartDrop();
    void StopDrop();
    void BringConeFirst();
    void BringConeBack();
    /// Makes every spiral whole.
    void ResetJalebies();

    void Describe(Fields& fields) override;
};
