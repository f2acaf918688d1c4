#pragma once

#include "engine/draw/Sprite.h"
#include "stations/cues/CueFX.h"

class SpriteRenderer;

/// A tool that cooks behind a door: two lamps, steam inside, a warning glow, and a puff when it opens. Its content
/// says what each does when.
class OvenFx : public CueFX {
public:
    Ref<SceneObject> objectGreenLight;
    Ref<SceneObject> objectRedLight;
    Ref<ParticleEffect> ovenOpenSmoke;
    Ref<ParticleEffect> ovenInnerSmoke;
    Ref<ParticleEffect> ovenOpenBurntSmoke;
    Ref<SpriteRenderer> ovenDoorSpriteRenderer;
    /// Glows while cooked food waits inside.
    Ref<SceneObject> redLightEffect;
    Sprite doorOpenSprite;
    Sprite doorClosedSprite;

    void SetDoorImage(Sprite sprite);

    void Describe(Fields& fields) override;
};
