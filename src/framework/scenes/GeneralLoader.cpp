/*
 * Runs the start bar through fixed waits and then swaps itself for the Play screen. The bar
 * measures no real work. A version response can instead end in the update popup, and a missing one
 * runs the bar again.
 */
#include "framework/scenes/GeneralLoader.h"

#include "engine/content/Fields.h"
#include "engine/outside/Outside.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/Utility.h"

REGISTER_COMPONENTS(GeneralLoader);

namespace {

constexpr int MOST_TRIES = 3;

// "1.4.2" becomes 142; text that is still no number gives no value.
std::optional<int> GetIntValueOf(std::string version) {
    std::erase(version, '.');
    return Utility::NumberIn<int>(version);
}

}  // namespace

void VersionResponse::Describe(Fields& fields) { FIELDS(version); }

void GeneralLoader::Describe(Fields& fields) { REQUIRED_FIELDS(loadingFill, loadingText, playView, updatePopUp); }

Routine GeneralLoader::Load() {
    SetBar(10);
    co_await Seconds(0.1f);
    SetBar(20);
    co_await Seconds(0.2f);
    ActivatePlay();
}

void GeneralLoader::SetBar(int percent) {
    loadingFill->fillAmount = static_cast<float>(percent) / 100;
    loadingText->text = std::to_string(percent) + "%";
}

void GeneralLoader::ActivatePlay() {
    SetBar(100);
    Object().SetActive(false);
    playView->SetActive(true);
}

void GeneralLoader::OnVersionRecieved(const std::optional<VersionResponse>& response) {
    // The count rises only when a response is missing: 0, 1 and 2 load again, and the fourth miss
    // lets the player in.
    if (!response && numberOfTries++ < MOST_TRIES) {
        StartRoutine(Load());
    } else if (response && IsUpdateRequired(Outside::Get().version, response->version)) {
        SetBar(100);
        updatePopUp->SetActive(true);
    } else {
        ActivatePlay();
    }
}

bool GeneralLoader::IsUpdateRequired(const std::string& current, const std::string& target) {
    const std::optional<int> own = GetIntValueOf(current);
    const std::optional<int> newest = GetIntValueOf(target);
    // Equal versions need no update, and neither does a pair with an unreadable side.
    return own && newest && *own < *newest;
}
