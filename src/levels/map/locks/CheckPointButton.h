#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// An interface button at the end of a run of levels, with the keys won in it. The maps use a `LockButton` instead.
class CheckPointButton final : public Component {
public:
    Ref<Text> collectedKeysText;
    Ref<Button> button;
    int keys = 0;
    /// Its own checkpoint, and the one that the player stands before. It shows only when they are the same.
    int extraButtonIndex = 0;
    int currentExtraButtonIndex = 0;

    void SetUpCheckPointButton(int id, int noOfKeysCollected, int totalNoOfKeysToCollect,
                               int numberOfLevelsPriviouslyLoaded);
    void SetCheckPointStatus(bool isInteractive);
    void Describe(Fields& fields) override;
};
