#pragma once

#include "engine/scene/Component.h"

class Loader;

/// A station of the kitchen: a container, a cooking tool or a serving plate.
class RestaurantItem : public Component {
public:
    /// The kitchen slot that it hands its food on to.
    Ref<Loader> requiredLoader;

    /// Finds its partner, once every slot has kept its variant.
    virtual void HandleReferences() {}
    /// Its upgrade data has been applied.
    virtual void Initialize() {}

    void Describe(Fields& fields) override;

protected:
    /// The variant that `requiredLoader` kept.
    SceneObject& Partner() const;
};
