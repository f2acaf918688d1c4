#pragma once

#include <string>

#include "economy/upgrades/UpgradeData.h"

class Text;

/// How the shop writes an amount: a time has an "s" behind it.
std::string UpgradeAmountText(UpgradeType type, int amount);

/// One thing that an upgrade changes, before and after.
class UpgradeItemPanel final : public Component {
public:
    Ref<Text> fromAmount;
    Ref<Text> toAmount;

    void Show(UpgradeType type, int from, int to);

    void Describe(Fields& fields) override;
};
