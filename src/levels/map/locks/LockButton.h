#pragma once

#include "levels/map/locks/KeyGate.h"

/// The lock before the next segment of ten levels.
class LockButton final : public KeyGate {
public:
    void SetLockButtonData(int collectedKeys) { SetKeys(collectedKeys); }
    void OnLockButtonClick();

protected:
    void OnTap() override { OnLockButtonClick(); }
};
