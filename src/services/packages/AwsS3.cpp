#include "services/packages/AwsS3.h"

#include "engine/core/Log.h"
#include "engine/outside/Bucket.h"
#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(AwsS3);

namespace {

std::optional<AssetBundlesData> LatestVersions(const Bucket& bucket, const Transfer& listing) {
    const auto versions = listing.Succeeded() ? bucket.ReadListing(listing.body) : std::nullopt;
    if (!versions) {
        Log::Warning("The packages could not be listed: {}",
                     listing.Succeeded() ? "the answer is no listing" : listing.error);
        return std::nullopt;
    }
    AssetBundlesData latest;
    for (const ObjectVersion& object : *versions) {
        if (object.isLatest)
            latest.data.push_back({object.key, object.version, bucket.Link() + object.key, object.size});
    }
    return latest;
}

}  // namespace

void AwsS3::GetAssetBundlesData(Answer answer) {
    StopAllRoutines();
    StartRoutine(List(std::move(answer)));
}

Routine AwsS3::List(Answer answer) {
    Bucket& bucket = *Outside::Get().bucket;
    const std::unique_ptr<Transfer> listing = bucket.ListVersions();
    co_await NextFrame();
    co_await listing->Finish();
    answer(LatestVersions(bucket, *listing));
}
