/*
 * Writes one animated property into its object. The constructor finds the component that holds the
 * property and records the rest value; `Pose` then samples the chosen clip's track, or falls back
 * to rest where the clip has none, and blends from the value shown when the clip began. Sprites
 * and the active state switch at once instead of blending.
 */
#include "engine/animation/Channel.h"

#include "engine/animation/Fillable.h"
#include "engine/content/Value.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

float* FillOf(SceneObject& object, Graphic* graphic) {
    if (auto* image = dynamic_cast<Image*>(graphic)) return &image->fillAmount;
    const Ref<Fillable> fillable = object.GetComponent<Fillable>();
    return fillable ? &fillable->FillAmount() : nullptr;
}

}  // namespace

Channel::Channel(SceneObject& object, Property property, size_t clipCount)
    : target(&object),
      property(property),
      group(object.GetComponent<CanvasGroup>()),
      graphic(object.GetComponent<Graphic>()),
      tracks(clipCount) {
    const bool isMissing = (property == Property::ALPHA && !group && !graphic) ||
                           (property == Property::FILL && !FillOf(object, graphic)) ||
                           (property == Property::SPRITE && !SpriteSlot());
    // Refused here, because the later reads and writes use the picture without a check.
    if (isMissing) throw ContentError("\"" + object.name + "\" lacks the picture that a track animates");
    if (property == Property::SPRITE) restSprite = *SpriteSlot();
    rest = shown = blendFrom = Read();
}

void Channel::Pose(size_t clip, float time, float blended, bool restores) {
    const Track* track = tracks[clip];
    // Without a track in this clip, the value blends back to rest. Once `blended` reaches 1 it is
    // written a last time and then left alone, so that other code may move it.
    if (!target || (!track && (isAtRest || !restores))) return;
    isAtRest = !track && blended >= 1;

    // The key's value is an index into the track's sprites, and `at` throws when it lies outside
    // them.
    if (property == Property::SPRITE) {
        *SpriteSlot() = track ? track->sprites.at(static_cast<size_t>(track->keys.Step(time))) : restSprite;
        return;
    }
    const float value = track ? Sample(*track, time) : rest;
    // A blended active state would count as on at any share above 0, so it is taken as it is.
    shown = property == Property::ACTIVE ? value : Lerp(blendFrom, value, blended);
    Write(shown);
}

float Channel::Sample(const Track& track, float time) const {
    using enum Property;
    if (property == ACTIVE) return track.keys.Step(time);
    const float value = track.keys.Evaluate(time);
    // Offsets and rotation add to the rest value, and scales multiply it: a key of 5 on a rest of
    // 10 gives 15, a scale key of 0.5 on a rest of 2 gives 1. Alpha and fill are taken as they
    // are.
    if (property == X || property == Y || property == ROTATION) return rest + value;
    return property == SCALE_X || property == SCALE_Y ? rest * value : value;
}

float Channel::Read() const {
    switch (property) {
        case Property::X: return target->offset.x;
        case Property::Y: return target->offset.y;
        case Property::ROTATION: return target->LocalRotation();
        case Property::SCALE_X: return target->LocalScale().x;
        case Property::SCALE_Y: return target->LocalScale().y;
        case Property::ALPHA: return group ? group->alpha : graphic->color.a;
        case Property::FILL: return *FillOf(*target, graphic);
        case Property::ACTIVE: return target->IsActiveSelf() ? 1 : 0;
        case Property::SPRITE: break;
    }
    return 0;
}

void Channel::Write(float value) {
    switch (property) {
        case Property::X: target->offset.x = value; break;
        case Property::Y: target->offset.y = value; break;
        case Property::ROTATION: target->SetLocalRotation(value); break;
        // The other axis is written back as it stands, since a channel of its own may be moving
        // it.
        case Property::SCALE_X: target->SetLocalScale({value, target->LocalScale().y}); break;
        case Property::SCALE_Y: target->SetLocalScale({target->LocalScale().x, value}); break;
        case Property::ALPHA: (group ? group->alpha : graphic->color.a) = value; break;
        case Property::FILL: *FillOf(*target, graphic) = value; break;
        case Property::ACTIVE: target->SetActive(value != 0); break;
        case Property::SPRITE: break;
    }
}

Sprite* Channel::SpriteSlot() const {
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(graphic.Get())) return &renderer->sprite;
    auto* image = dynamic_cast<Image*>(graphic.Get());
    return image ? &image->sprite : nullptr;
}
