/*
 * The frame that reaches 1 writes no offset; it resets the progress, so a looping slide starts
 * over and a single one switches itself off, ready for another run.
 */
#include "framework/pictures/TextureOffset.h"

#include "engine/content/Fields.h"
#include "engine/draw/Material.h"

REGISTER_COMPONENTS(TextureOffset);

void TextureOffset::Describe(Fields& fields) {
    REQUIRED_FIELDS(material);
    FIELDS(startAndEnd, side, speed, loop, curve);
}

void TextureOffset::Update() {
    progress += Time::Delta() * speed;
    if (progress < 1) {
        material->mainTextureOffset = side * Lerp(startAndEnd.x, startAndEnd.y, curve.Evaluate(progress));
        return;
    }
    progress = 0;
    if (!loop) SetEnabled(false);
}
