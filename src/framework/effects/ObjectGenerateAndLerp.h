#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Keeps a stream of copies of an object travelling from one point to another, on real time. Each pair is a range to
/// draw from.
class ObjectGenerateAndLerp final : public Component {
public:
    Ref<SceneObject> objectToGenerate;
    Ref<SceneObject> parent;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    Vec2 maximumObjectsToGenerate{0};
    Vec2 generatingTimeDifference{0};
    Vec2 startSize{1};
    Vec2 speed{1};
    /// How far from the start point a copy sets out.
    Vec2 generateOffset{0};
    /// A copy this near the end sets out again.
    float regenerateDistance = 0;
    bool animateOnEnable = false;

    /// Both destroy every child of `parent`.
    void StartAniamtion();
    void Stop();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine Generate();
    void SetOut(SceneObject& copy) const;

    std::vector<Ref<SceneObject>> objectList;
};
