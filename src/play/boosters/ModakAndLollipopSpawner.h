#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// A lollipop or modak that flies to its `point` when it is switched on, and then switches itself off.
class ModakAndLollipopMoveAnimation final : public Component {
public:
    /// Progress per second.
    float speed = 1;
    Ref<SceneObject> point;
    Curve scaleAnimation;
    Curve xCurve;
    Curve yCurve;
    Vec2 targetOffset{0};
    Vec2 endSize{1};

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Vec2 startPos{0};
    float progress = 0;
};

/// Flies lollipops and modaks from their buttons to the customers.
class ModakAndLollipopSpawner final : public Component {
public:
    static inline Ref<ModakAndLollipopSpawner> Instance;

    Ref<ModakAndLollipopMoveAnimation> modak;
    Ref<ModakAndLollipopMoveAnimation> lollipop;
    int spawnInstancesEach = 4;

    void SpawnModak(SceneObject* target) { Launch(modaks, target); }
    void SpawnLollipop(SceneObject* target) { Launch(lollipops, target); }
    void Describe(Fields& fields) override;

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    using Flock = std::vector<Ref<ModakAndLollipopMoveAnimation>>;

    Flock WithCopies(const Ref<ModakAndLollipopMoveAnimation>& original);
    static void Launch(const Flock& flock, SceneObject* target);

    Flock modaks;
    Flock lollipops;
};
