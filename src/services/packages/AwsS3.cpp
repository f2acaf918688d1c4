/*
 * Lists the bucket's packages for one caller at a time. A routine waits for the transfer, then the
 * answer gets a list of the latest versions, or nullopt when the transfer failed or its body could
 * not be read as a listing.
 */
#include "services/packages/AwsS3.h"

#include "engine/core/Log.h"
#include "engine/outside/Bucket.h"
#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(AwsS3);

namespace {

AssetBundlesData LatestOf(const std::vector<ObjectVersion>& versions, const std::string& bucketLink) {
    AssetBundlesData latest;
    for (const ObjectVersion& object : versions) {
        // Other versions of a key are skipped. The key follows the link directly, so Link() has to
        // end with whatever separates the two.
        if (object.isLatest) latest.data.push_back({object.key, object.version, bucketLink + object.key, object.size});
    }
    return latest;
}

}  // namespace

void AwsS3::GetAssetBundlesData(Answer answer) { StartRoutine(List(std::move(answer))); }

// The answer is taken by value, so the routine keeps its own copy across the waits.
Routine AwsS3::List(Answer OnGetAssetBundlesData) {
    const std::unique_ptr<Transfer> listing = Outside::Get().bucket->ListVersions();
    co_await NextFrame();
    co_await listing->Finish();
    OnListVersionsAsync(*listing, OnGetAssetBundlesData);
}

void AwsS3::OnListVersionsAsync(const Transfer& listing, const Answer& answer) {
    const Bucket& bucket = *Outside::Get().bucket;
    const auto versions = listing.Succeeded() ? bucket.ReadListing(listing.body) : std::nullopt;
    if (versions) return answer(LatestOf(*versions, bucket.Link()));

    const std::string reason = listing.Succeeded() ? "the answer is no listing" : listing.error;
    Log::Warning("The packages could not be listed: {}", reason);
    answer(std::nullopt);
}
