#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/packages/AssetBundleData.h"

/// Asks for the list of packages a second after it starts, and keeps the answer to look at.
class AWSS3Tester final : public Component {
public:
    static constexpr float WAIT_SECONDS = 1;

    /// None until the answer comes, and when the listing failed.
    std::optional<AssetBundlesData> respose;

protected:
    void Start() override;
};
