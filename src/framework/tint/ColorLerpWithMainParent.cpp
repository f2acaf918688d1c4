/*
 * Copies one shared colour to the sprite every frame, so that the sprites keep no progress of
 * their own.
 */
#include "framework/tint/ColorLerpWithMainParent.h"

#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENTS(ColorLerpParent, ColorLerpWithMainParent);

void ColorLerpWithMainParent::Update() { GetComponent<SpriteRenderer>()->color = ColorLerpParent::Instance->mainColor; }

void ColorLerpWithMainParent::OnDisable() {
    if (ColorLerpParent::Instance) GetComponent<SpriteRenderer>()->color = ColorLerpParent::Instance->OnDisableColor();
}
