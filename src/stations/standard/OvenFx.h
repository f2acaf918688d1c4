#pragma once

#include "engine/draw/Sprite.h"
#include "stations/cues/CueFX.h"

class SpriteRenderer;

/// A tool whose door shuts while the food cooks and opens once the food has burnt or left it.
class DoorFx : public CueFX {
public:
    Ref<SpriteRenderer> ovenDoorSpriteRenderer;
    Sprite doorOpenSprite;
    Sprite doorClosedSprite;

    void SetDoorImage(Sprite sprite);

    void Describe(Fields& fields) override;

protected:
    /// Whether the door opens as soon as the food is done.
    virtual bool OpensWhenCooked() const { return false; }
    void Act(Hook hook) override;
};

/// A tool that cooks behind a door: two lamps, steam inside, a warning glow, and a puff when it opens. Its content
/// says what each but the door does when.
class OvenFx : public DoorFx {
public:
    Ref<SceneObject> objectGreenLight;
    Ref<SceneObject> objectRedLight;
    Ref<ParticleEffect> ovenOpenSmoke;
    Ref<ParticleEffect> ovenInnerSmoke;
    Ref<ParticleEffect> ovenOpenBurntSmoke;
    /// Glows while cooked food waits inside.
    Ref<SceneObject> redLightEffect;

    void Describe(Fields& fields) override;
};
