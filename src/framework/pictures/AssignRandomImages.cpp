/*
 * Puts a random or a chosen sprite on an image or a sprite renderer. The three lifecycle hooks
 * share one method that first takes its target from the object itself, while direct calls use the
 * target already set or passed in. Both ways end in ChangeImage or ChangeSprite.
 */
#include "framework/pictures/AssignRandomImages.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENTS(AssignRandomImages);

void AssignRandomImages::Describe(Fields& fields) {
    FIELDS(changeOnAwake, changeOnEnable, changeOnStart, imageToChange, spriteToChange);
    REQUIRED_FIELDS(sprites);
    OPERATION(AutoRandom);
    OPERATION(ChangeRandomImage);
    OPERATION(ChangeRandomSprite);
    OPERATION_WITH(ChangeImage, int);
    OPERATION_WITH(ChangeSprite, int);
}

void AssignRandomImages::PickForOwnObjectIf(bool isWanted) {
    if (!isWanted) return;
    if (const Ref<Image> image = GetComponent<Image>()) {
        // Replaces a target set beforehand, and later calls without an argument use this one too.
        imageToChange = image;
    } else if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) {
        spriteToChange = renderer;
    } else {
        // With neither component present, nothing is picked and the sprites stay as they are.
        return Log::Error("Please Make Sure That You Have SpriteRenderer Or Image Component Attached To This Object");
    }
    AutoRandom();
}

void AssignRandomImages::AutoRandom() {
    if (imageToChange) {
        ChangeRandomImage();
    } else {
        ChangeRandomSprite();
    }
}

void AssignRandomImages::ChangeImage(Ref<Image> image, int index) { image->sprite = sprites.at(index); }

void AssignRandomImages::ChangeSprite(Ref<SpriteRenderer> renderer, int index) { renderer->sprite = sprites.at(index); }

int AssignRandomImages::RandomIndex() {
    // Relies on Range leaving out its upper bound: with three sprites the valid indices are 0 to
    // 2, and 3 would make at() throw.
    randomIndex = Random::Shared().Range(0, static_cast<int>(sprites.size()));
    return randomIndex;
}
