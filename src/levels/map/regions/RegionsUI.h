#pragma once

#include "framework/views/BaseView.h"

class Animator;

/// The region list. Its buttons are placed in the scene.
class RegionsUI final : public BaseView {
public:
    Ref<SceneObject> buttonHolder;

    /// Returns to the map as it was.
    void OnBack();
    void Describe(Fields& fields) override;
};

/// One card of the region list. It switches to its region, unless that has not been opened yet.
class RegionButton final : public Component {
public:
    int regionIndex = 0;
    Ref<SceneObject> lockedFace;
    /// Marks the region that the player is in.
    Ref<SceneObject> currentMarker;
    /// Plays "Refuse" at a tap on a locked region.
    Ref<Animator> refusal;

    void OnRegionButtonClick();
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    bool IsOpen() const;
};
