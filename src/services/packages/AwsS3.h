#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "services/packages/AssetBundleData.h"

class Transfer;

/// Asks the bucket which packages it holds. Which bucket that is, and its keys, are a matter of configuration.
class AwsS3 final : public Component {
public:
    /// Gets the latest version of every package, or none when the listing failed.
    using Answer = std::function<void(const std::optional<AssetBundlesData>&)>;

    static inline Ref<AwsS3> Instance;

    /// Answers on a later frame. Each listing answers the one who asked for it, whoever else asks meanwhile.
    void GetAssetBundlesData(Answer answer);

protected:
    void Awake() override { Instance = this; }

private:
    Routine List(Answer OnGetAssetBundlesData);
    static void OnListVersionsAsync(const Transfer& listing, const Answer& OnGetAssetBundlesData);
};
