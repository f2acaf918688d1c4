/*
 * Carries out and checks the small steps that content lists for a station's effects. Check lets
 * through a cue with exactly one thing to do and the values it needs; Run relies on that and reads
 * those values without testing them again, so Check has to come first. Parts of the effect or the
 * food are given by field name and looked up through the component's own Describe, so a field that
 * Describe leaves out cannot be found.
 */
#include "stations/cues/Cue.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/draw/Mask.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "play/kitchen/Eatable.h"
#include "play/kitchen/FoodCookAlphaAnimation.h"
#include "stations/cues/CueFX.h"

namespace {

// Must match the name under which the food describes this field, or PartOf finds nothing.
constexpr const char* OVERLAY = "foodCookAlphaAnimation";

/// Finds a handle among a component's fields by its name.
class PartFinder final : public Fields {
public:
    // The whole search happens in the constructor: Describe calls back into Visit, and wanted is
    // already set when the body runs.
    PartFinder(Component& component, std::string_view field) : wanted(field) { component.Describe(*this); }

    Entity* part = nullptr;

private:
    void Visit(std::string_view name, void* field, const FieldType& type, Need) override {
        // A field without a target function is no handle, so a plain number of the wanted name
        // leaves part null.
        if (name == wanted && type.target) part = type.target(field);
    }

    std::string_view wanted;
};

// A null part fails both casts, and nothing is switched.
void Switch(Entity* part, bool on) {
    if (auto* component = dynamic_cast<Component*>(part)) return component->SetEnabled(on);
    if (auto* object = dynamic_cast<SceneObject*>(part)) object->SetActive(on);
}

}  // namespace

Entity* PartOf(Component& component, std::string_view field) { return PartFinder(component, field).part; }

// None of these is required, because a cue fills in just a few of them; Check enforces what
// belongs together.
void Cue::Describe(Fields& fields) {
    FIELDS(play, stop, show, hide, picture, sprite, sprites, tint, colour, animator, state, emitting, emissionRate);
    FIELDS(playbackSpeed, sound, say, on, off, foodOn, foodOff, foodPicture, cookedPicture, overlay, resetPicture);
    FIELDS(enclose);
}

void Cue::Run(const Moment& moment) const {
    if (play) play->Play();
    if (stop) stop->Stop();
    if (show) show->SetActive(true);
    if (hide) hide->SetActive(false);
    // The upgrade level is an index from 0: three sprites serve levels 0 to 2, and at() throws for
    // level 3. With a single sprite the food is not read.
    if (picture) picture->sprite = sprites.empty() ? sprite : sprites.at(moment.food->upgradeIndex);
    if (tint) tint->color = *colour;
    if (animator) animator->Play(state);
    if (emitting) {
        emitting->emissionRate = *emissionRate;
        emitting->playbackSpeed = *playbackSpeed;
    }
    if (!sound.empty()) SoundManager::Instance->PlayNamed(sound);
    if (!say.empty()) Log::Info("{}", say);
    if (!on.empty()) Switch(PartOf(*moment.effect, on), true);
    if (!off.empty()) Switch(PartOf(*moment.effect, off), false);

    // May be null for a cue that does not touch food, so the lines below use it only when their
    // own field is set.
    Eatable* food = moment.food;
    if (!foodOn.empty()) Switch(PartOf(*food, foodOn), true);
    if (!foodOff.empty()) Switch(PartOf(*food, foodOff), false);
    // The test asks whether a value was given, the star which one: false switches the picture off.
    if (foodPicture) food->spriteRenderer->SetEnabled(*foodPicture);
    if (cookedPicture) food->SetOnCookedSprite();
    if (overlay) {
        auto* fading = dynamic_cast<FoodCookAlphaAnimation*>(PartOf(*food, OVERLAY));
        fading->Object().SetActive(*overlay);
        // The fade gets the moment's time. CueFX passes the cook time at cooking start and 0 at
        // its other hooks.
        if (*overlay) fading->StartToAnimate(moment.time);
    }
    // The cast throws for an effect of another type, which Check refuses beforehand.
    if (resetPicture) dynamic_cast<CueFX&>(*moment.effect).ResetScaleAndPos();
    if (enclose) food->Object().SetParent(&enclose->Object());
}

bool Cue::TouchesFood() const {
    // A picture for each upgrade level is chosen by the food's.
    return !FoodParts().empty() || !sprites.empty() || foodPicture || cookedPicture || resetPicture || enclose;
}

std::vector<std::string> Cue::FoodParts() const {
    std::vector<std::string> parts;
    for (const std::string& part : {foodOn, foodOff}) {
        if (!part.empty()) parts.push_back(part);
    }
    // The part is needed for switching the overlay off as well as on, so the value does not
    // matter.
    if (overlay) parts.emplace_back(OVERLAY);
    return parts;
}

void Cue::Check(Component& effect) const {
    // Counts the things to do, not their values: play together with a sound makes 2, a foodPicture
    // of false still counts as 1, and a sprite alone makes 0.
    const int things = !!play + !!stop + !!show + !!hide + !!picture + !!tint + !!animator + !!emitting +
                       !sound.empty() + !say.empty() + !on.empty() + !off.empty() + !foodOn.empty() + !foodOff.empty() +
                       foodPicture.has_value() + cookedPicture + overlay.has_value() + resetPicture + !!enclose;
    if (things == 0) throw ContentError("does nothing");
    if (things > 1) throw ContentError("does more than one thing; give each its own cue");
    const bool hasSprite = static_cast<bool>(sprite) || !sprites.empty();
    if (picture && !hasSprite) throw ContentError("picture: needs a sprite or sprites");
    if (!picture && hasSprite) throw ContentError("sprite: is for a picture");
    if (animator && !animator->HasClip(state)) throw ContentError(fmt::format("state: no state \"{}\"", state));
    if (!animator && !state.empty()) throw ContentError("state: is for an animator");
    // Both or neither: Run reads the colour as soon as there is a tint.
    if (static_cast<bool>(tint) != colour.has_value()) throw ContentError("tint: goes with a colour");
    for (const auto& [name, part] : {std::pair{"on", &on}, {"off", &off}}) {
        // PartOf gives null for an unknown name and for an empty handle, so both are refused. The
        // food's parts are not tested, as no food is passed in.
        if (!part->empty() && !PartOf(effect, *part)) {
            throw ContentError(fmt::format("{}: {} has no part \"{}\"", name, effect.ClassName(), *part));
        }
    }
    if (resetPicture && !dynamic_cast<CueFX*>(&effect))
        throw ContentError("resetPicture: is for a cooking tool's effect");
    if (emitting && (!emissionRate || !playbackSpeed))
        throw ContentError("emitting: needs emissionRate and playbackSpeed");
}

void Run(const Cues& cues, const Cue::Moment& moment) {
    for (const Cue& cue : cues) cue.Run(moment);
}

void Check(const Cues& cues, std::string_view list, Component& effect) {
    for (size_t i = 0; i < cues.size(); ++i) {
        try {
            cues[i].Check(effect);
        } catch (const ContentError& error) {
            // Wrapped from the inside out, the entry first and then the list. Entries count from
            // 0, so the third cue is entry 2.
            throw error.Within(fmt::format("entry {}", i)).Within(list);
        }
    }
}
