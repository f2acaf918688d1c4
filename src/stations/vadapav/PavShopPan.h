#pragma once

#include "stations/assembled/Filling.h"

/// A pan of the vada pav shop. Food that cannot burn goes on steaming in it, with no warning.
class PavShopPan : public FillingCookingTool {
protected:
    void ShowSafelyCooked() override {}
};
