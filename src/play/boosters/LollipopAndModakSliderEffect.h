#pragma once

#include "engine/scene/Component.h"

class Image;

/// The lollipop or modak that rides a customer's patience bar while it refills.
class LollipopAndModakSliderEffect final : public Component {
public:
    Ref<Image> fillImage;
    /// The bar's empty and full ends: siblings of the two icons.
    Ref<SceneObject> point1;
    Ref<SceneObject> point2;
    Ref<SceneObject> modak;
    Ref<SceneObject> lollipop;
    /// Whether an icon is riding.
    bool activate = false;

    void ShowModak() { Show(modak); }
    void SetLollipop() { Show(lollipop); }
    void Deactivate() { Show(nullptr); }
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    void Show(SceneObject* icon);

    Ref<SceneObject> objectToLerp;
};
