#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

/// The one component of type T, found in the scenes or made on an object of its own that survives scene switches.
/// The game reports no analytics, so nothing derives from it yet.
template <class T>
class AnalyticsInstance : public Component {
public:
    static inline Ref<T> instance;
    static constexpr char OBJECT_NAME[] = "Analytics";

    static Ref<T> GetInstance() {
        if (instance) return instance;
        instance = Stage::Current().Root().GetComponentInChildren<T>();
        if (!instance) instance = SceneObject::Create(OBJECT_NAME)->template AddComponent<T>();
        instance->Object().KeepAcrossScenes();
        return instance;
    }
};

/// Where the game would report what players do. It reports nothing.
class DataTracking final : public Component {
protected:
    void Start() override {}
    void Update() override {}
};

/// Stands for the connection to an online back end, of which the game has none: it only makes itself known.
class BackEnd final : public Component {
public:
    static inline Ref<BackEnd> instance;

protected:
    void Awake() override { instance = this; }
};
