#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Graphic;

/// One property of one object, as the tracks of an animator's clips move it.
class Channel {
public:
    /// Takes the present value as the rest pose. Throws when the object has no such property.
    Channel(SceneObject& target, Property property, size_t clipCount);

    bool Moves(const SceneObject& object, Property moved) const { return target == &object && property == moved; }
    void SetTrack(size_t clip, const Track& track) { tracks[clip] = &track; }
    /// The next blend starts from the value shown now.
    void BeginBlend() { blendFrom = shown; }
    void Pose(size_t clip, float time, float blended, bool restores);

private:
    float Read() const;
    void Write(float value);
    float Sample(const Track& track, float time) const;
    Sprite* SpriteSlot() const;

    Ref<SceneObject> target;
    Property property;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    std::vector<const Track*> tracks;
    Sprite restSprite;
    float rest = 0;
    float shown = 0;
    float blendFrom = 0;
    bool isAtRest = true;
};
