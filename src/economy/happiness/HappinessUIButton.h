#pragma once

#include "engine/scene/Component.h"

/// The map's button that opens the happiness tasks.
class HappinessUIButton final : public Component {
public:
    void OnHappinesButtonClick();

    void Describe(Fields& fields) override;
};
