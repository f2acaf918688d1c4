#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Text;

/// The label that shows a tip for a moment and then sends a coin to the HUD.
class Tip final : public Component {
public:
    Ref<Text> tipValueText;

    void SetTipData(int tipValue);
    void StartTipAnimation() { StartRoutine(Linger()); }

    void Describe(Fields& fields) override;

private:
    Routine Linger();
};

/// Shows the tips that customers leave at their seats.
class TipManager final : public Component {
public:
    static inline Ref<TipManager> Instance;

    Ref<Tip> tipTemplate;
    /// One for each seat.
    std::vector<Ref<SceneObject>> tipPositions;

    void SetupTip(int tipPositionIndex, int tipValue);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { Instance = this; }
};
