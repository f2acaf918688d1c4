/*
 * Flies lollipops and modaks to a target using a small fixed set of reusable objects. Launch gives
 * an idle flier its target and switches it on, which makes OnEnable note the start and Update move
 * it. At the end the flier switches itself off, and OnDisable puts it back, ready for the next
 * launch.
 */
#include "play/boosters/ModakAndLollipopSpawner.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENTS(ModakAndLollipopMoveAnimation, ModakAndLollipopSpawner);

void ModakAndLollipopMoveAnimation::Describe(Fields& fields) {
    FIELDS(speed, point, scaleAnimation, xCurve, yCurve, targetOffset, endSize);
}

void ModakAndLollipopMoveAnimation::OnEnable() {
    startPos = Object().Position();
    progress = 0;
}

void ModakAndLollipopMoveAnimation::Update() {
    progress += Time::Delta() * speed;
    // At speed 2 this comes after half a second. The switched-off state is also what marks the
    // flier as idle for Launch.
    if (progress > 1) {
        Object().SetActive(false);
        return;
    }
    if (point) {
        // The target is read every frame, so the flight follows one that moves. Without a point
        // only the scale changes.
        const Vec2 to = point->Position() + targetOffset;
        const float x = Lerp(startPos.x, to.x, xCurve.Evaluate(progress));
        const float y = Lerp(startPos.y, to.y, yCurve.Evaluate(progress));
        Object().SetPosition({x, y});
    }
    Object().SetLocalScale(Lerp(Vec2(1), endSize, scaleAnimation.Evaluate(progress)));
}

void ModakAndLollipopMoveAnimation::OnDisable() {
    // The next OnEnable takes its start from the current position, so without this the next flight
    // would begin at the last target.
    Object().SetPosition(startPos);
    Object().SetLocalScale(1);
}

void ModakAndLollipopSpawner::Describe(Fields& fields) {
    REQUIRED_FIELDS(modak, lollipop);
    FIELDS(spawnInstancesEach);
}

void ModakAndLollipopSpawner::Start() {
    modaks = WithCopies(modak);
    lollipops = WithCopies(lollipop);
}

ModakAndLollipopSpawner::Flock ModakAndLollipopSpawner::WithCopies(const Ref<ModakAndLollipopMoveAnimation>& original) {
    // The original flies too, so 4 copies make a flock of 5.
    Flock flock{original};
    for (int i = 0; i < spawnInstancesEach; ++i) flock.push_back(Instantiate(original, &Object()));
    return flock;
}

void ModakAndLollipopSpawner::Launch(const Flock& flock, SceneObject* target) {
    const auto idle = std::ranges::find_if(flock, [](const auto& flier) { return !flier->Object().IsActiveSelf(); });
    // When all are in the air the first is taken, and it turns towards the new target.
    const auto& flier = idle != flock.end() ? *idle : flock.front();
    flier->point = target;
    flier->Object().SetActive(true);
}
