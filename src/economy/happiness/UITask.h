#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class ParticleEffect;
class Text;

/// One task of the happiness panel, which fills it.
class UITask final : public Component {
public:
    Ref<Text> taskText;
    Ref<Text> quantityText;
    Ref<Text> durationText;
    Ref<Image> rewardImage;
    Ref<Image> emojiImage;
    Ref<SceneObject> readyButton;
    Ref<SceneObject> doneButton;
    Ref<ParticleEffect> myCoins;

    int taskIndex = 0;
    std::string taskString;
    float seconds = 0;
    /// Not yet done today.
    bool isReady = true;

    void SetButton();
    void OnReadyButtonClicked();

    void Describe(Fields& fields) override;
};
