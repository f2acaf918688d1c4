/*
 * Completes the `Outside` it is given with the services the game owns, then builds the engine from
 * it. The engine receives plain pointers to those services, so they are declared before it and
 * outlive it.
 */
#include "app/Game.h"

#include "platform/files/Installation.h"
#include "platform/network/FolderBucket.h"
#include "platform/network/S3Bucket.h"

namespace {

// Without a link, packages come from a folder beside the installation. Otherwise the bucket is
// given `http`, which therefore has to be built before it.
std::unique_ptr<Bucket> ConfiguredBucket(const Outside& outside, CurlHttp& http) {
    const std::string link = outside.Configured("bucketLink");
    if (link.empty()) return std::make_unique<FolderBucket>(InstallationFolder() / "packages");

    const std::string region = outside.Configured("bucketRegion");
    const Signature signature{region.empty() ? "us-east-1" : region, outside.Configured("bucketAccessKey"),
                              outside.Configured("bucketSecretKey")};
    return std::make_unique<S3Bucket>(http, link, signature);
}

}  // namespace

Game::Game(const Outside& outside)
    : bucket(ConfiguredBucket(outside, http)), packages(outside.dataFolder), engine(WithServices(outside)) {}

Outside Game::WithServices(Outside outside) {
    if (outside.version.empty()) outside.version = PANTRY_BLOOM_VERSION;
    outside.store = &store;
    outside.ads = &ads;
    outside.http = &http;
    outside.bucket = bucket.get();
    outside.packages = &packages;
    outside.pictures = &pictures;
    return outside;
}
