/*
 * `Generate` adds copies one by one while `Update` moves those already listed. A copy that comes
 * near the end is sent back to the start by `SetOut` instead of being destroyed, so the same
 * copies circulate until `Stop`.
 */
#include "framework/effects/ObjectGenerateAndLerp.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "framework/helpers/Utility.h"

REGISTER_COMPONENTS(ObjectGenerateAndLerp);

void ObjectGenerateAndLerp::Describe(Fields& fields) {
    REQUIRED_FIELDS(objectToGenerate, parent, startPoint, endPoint);
    FIELDS(maximumObjectsToGenerate, generatingTimeDifference, startSize, speed, generateOffset);
    FIELDS(regenerateDistance, animateOnEnable);
    OPERATION(StartAniamtion);
    OPERATION(Stop);
}

void ObjectGenerateAndLerp::OnEnable() {
    if (animateOnEnable) StartAniamtion();
}

void ObjectGenerateAndLerp::StartAniamtion() {
    Stop();
    StartRoutine(Generate());
}

void ObjectGenerateAndLerp::Stop() {
    StopAllRoutines();
    // Emptied together with the parent's children, so that `Update` has no destroyed copies left
    // to move.
    objectList.clear();
    Utility::DestroyChildren(*parent);
}

Routine ObjectGenerateAndLerp::Generate() {
    Random& random = Random::Shared();
    // The limit is drawn again before each copy: a range of 3 to 6 gives at least 3 copies and at
    // most 6.
    for (int made = 0; made < static_cast<int>(random.Within(maximumObjectsToGenerate)); ++made) {
        const Ref<SceneObject> copy = Instantiate(objectToGenerate.Get(), parent);
        copy->SetLocalRotation(0);
        SetOut(*copy);
        objectList.push_back(copy);
        co_await RealSeconds(random.Within(generatingTimeDifference));
    }
}

void ObjectGenerateAndLerp::Update() {
    const Vec2 end = endPoint->Position();
    for (const Ref<SceneObject>& copy : objectList) {
        if (Distance(copy->Position(), end) > regenerateDistance) {
            // The speed is drawn anew for each copy in each frame, so the copies' pace keeps
            // varying.
            copy->SetPosition(MoveTowards(copy->Position(), end, Time::RealDelta() * Random::Shared().Within(speed)));
        } else {
            SetOut(*copy);
        }
    }
}

void ObjectGenerateAndLerp::SetOut(SceneObject& copy) const {
    Random& random = Random::Shared();
    // The drawn radius scales a point of the unit circle, so it is the farthest this copy can
    // start from the start point.
    const float radius = random.Within(generateOffset);
    copy.SetPosition(startPoint->Position() + random.InsideUnitCircle() * radius);
    copy.SetLocalScale(random.Within(startSize));
}
