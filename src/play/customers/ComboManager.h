#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class ParticleEffect;
class SpriteRenderer;

/// The badge that a paying dish of a combo shows.
class ComboItem final : public Component {
public:
    Ref<SpriteRenderer> comboImageSpriteRenderer;
    Ref<ParticleEffect> flareEffect;

    void SetComboText(int value, const Sprite& comboSprite);
    /// Called by its animation, at the end.
    void Recycle();

    void Describe(Fields& fields) override;
};

/// Pays extra for the third, fourth and fifth of a run of dishes served in quick succession.
class ComboManager final : public Component {
public:
    static inline Ref<ComboManager> instance;

    /// The place of the latest dish in the run, from 0. The four tables below are indexed by it.
    int comboIndex = 0;
    std::vector<Sprite> achivedComboImages;
    std::vector<Color> flareColors;
    std::vector<float> progressFillAmounts;
    std::vector<int> comboCoins;
    /// Seconds left in which a dish continues the run.
    float comboTimer = 0;
    float comboWaitTime = 3;
    bool isComboOn = false;
    bool canTimeDown = true;
    /// Shows the time left.
    Ref<Image> comboImage;
    Ref<Image> comboProgressImage;
    Ref<ComboItem> comboItemTemplate;

    /// `pos` is where a badge would show.
    void OnItemServed(Vec2 pos);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void Start() override { ShowRun(); }
    void Update() override;

private:
    void Reward(Vec2 pos);
    void ShowRun();
};
