/*
 * Asks for the package list once, WAIT_SECONDS after starting, and stores whatever the callback
 * delivers, none included.
 */
#include "services/shells/AWSS3Tester.h"

#include "services/packages/AwsS3.h"

REGISTER_COMPONENTS(AWSS3Tester);

void AWSS3Tester::Start() {
    After(WAIT_SECONDS, [this] {
        AwsS3::Instance->GetAssetBundlesData([this](const std::optional<AssetBundlesData>& list) { respose = list; });
    });
}
