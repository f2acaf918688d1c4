#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"

/// One listed package.
struct AssetBundleData {
    /// The object's key in the bucket, which is its restaurant's id.
    std::string id;
    std::string version;
    std::string url;
    long sizeInBytes = 0;

    void Describe(Fields& fields) { FIELDS(id, version, url, sizeInBytes); }
};

struct AssetBundlesData {
    std::vector<AssetBundleData> data;

    void Describe(Fields& fields) { REQUIRED_FIELDS(data); }
};
