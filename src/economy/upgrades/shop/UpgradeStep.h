#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// One of the pictures in a row that shows an item at each of its levels.
class UpgradeStep final : public Component {
public:
    Ref<Image> picture;
    /// What shows for a level that the player has, for the one on offer, and for one beyond that.
    Ref<SceneObject> ownedLook;
    Ref<SceneObject> offeredLook;
    Ref<SceneObject> laterLook;

    /// `levelsAhead` counts from the player's level: the one on offer is 1.
    void Show(const Sprite& sprite, int levelsAhead);

    void Describe(Fields& fields) override;
};
