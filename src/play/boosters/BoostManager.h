#pragma once

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

/// The boosters that are picked before a shift and last for all of it.
enum class BoosterType { InstantCook, DoubleCoin, BurnProof };
ENUM_NAMES(BoosterType, InstantCook, DoubleCoin, BurnProof)

/// Holds which level boosters are picked, and the overall level numbers at which all five boosters unlock.
class BoostManager final : public Component {
public:
    static inline Ref<BoostManager> instance;

    bool isInstantCook = false;
    bool isPriceDoubler = false;
    bool isBurnProof = false;
    int instaCookLevel = 3;
    int priceDoublerLevel = 5;
    int burnProofLevel = 8;
    int lolipopLevel = 12;
    int modakLevel = 21;

    bool IsBoosterLocked(int openLevelNo) const;
    int UnlockLevelOf(BoosterType type) const;
    static int OwnedCountOf(BoosterType type);
    void SetSelected(BoosterType type, bool isSelected);
    /// How many times every coin of a shift counts.
    int CoinFactor() const { return isPriceDoubler ? 2 : 1; }
    /// Spends one of each picked booster.
    void OnLevelStarted();
    /// Deselects all three.
    void RefreshBoosts() { isInstantCook = isPriceDoubler = isBurnProof = false; }

    void ActivateInstantCook() { isInstantCook = true; }
    void ActivtePriceDoubler() { isPriceDoubler = true; }
    void ActivateNoBurnBoost() { isBurnProof = true; }
    void DeActivateInstantCook() { isInstantCook = false; }
    void DeActivtePriceDoubler() { isPriceDoubler = false; }
    void DeActivateNoBurnBoost() { isBurnProof = false; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
};
