#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class SpriteRenderer;

/// Shows one of several sprites, picked at random, on an image or a sprite renderer.
class AssignRandomImages final : public Component {
public:
    bool changeOnAwake = false;
    bool changeOnEnable = false;
    bool changeOnStart = false;
    Ref<Image> imageToChange;
    Ref<SpriteRenderer> spriteToChange;
    std::vector<Sprite> sprites;

    /// Picks for the image if there is one, and else for the sprite renderer.
    void AutoRandom();
    void ChangeRandomImage() { ChangeRandomImage(imageToChange); }
    void ChangeRandomImage(Ref<Image> image) { ChangeImage(image, RandomIndex()); }
    void ChangeImage(int index) { ChangeImage(imageToChange, index); }
    void ChangeImage(Ref<Image> image, int index);
    void ChangeRandomSprite() { ChangeRandomSprite(spriteToChange); }
    void ChangeRandomSprite(Ref<SpriteRenderer> renderer) { ChangeSprite(renderer, RandomIndex()); }
    void ChangeSprite(int index) { ChangeSprite(spriteToChange, index); }
    void ChangeSprite(Ref<SpriteRenderer> renderer, int index);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { PickForOwnObjectIf(changeOnAwake); }
    void OnEnable() override { PickForOwnObjectIf(changeOnEnable); }
    void Start() override { PickForOwnObjectIf(changeOnStart); }

private:
    void PickForOwnObjectIf(bool isWanted);
    int RandomIndex();

    /// The last pick.
    int randomIndex = 0;
};
