/*
 * Lists the keys that mark tutorials as done, with the level and shift where each is earned. All
 * joins a fixed list with the table of occasions that the running game has loaded.
 * ShippedOccasions reads the same kind of table straight from the installed resources, with no
 * engine, for callers that have not launched a game.
 */
#include "driver/DoneFlags.h"

#include "driver/Driver.h"
#include "engine/content/FieldTypes.h"
#include "engine/content/Resources.h"
#include "framework/settings/Constants.h"
#include "levels/data/RegionDataObject.h"
#include "levels/data/TutorialOccasions.h"
#include "platform/files/FolderSource.h"
#include "platform/files/Installation.h"

namespace {

using namespace Constants;

// clang-format off
/// The tutorials that no shift opens with.
const DoneFlag ELSEWHERE[] = {
    {TUTORIAL_ZERO, 1}, {UPGRADE_PLAIN_PURI_TUTORIAL, 3}, {UPGRADE_PURI_PLATE_TUTORIAL, 5}, {AD_TUTORIAL, 6, 2},
    {KEY_TUTORIAL, 7}, {UPGRADE_FRYER_TUTORIAL, 7}, {UPGRADE_COLA_GLASS_TUTORIAL, 8}, {TUTORIAL_EIGHT, 10, 3},
    {UI_LOLIPOP_TUTORIAL, 12}, {INSTANT_COOK_BOOSTER, 15}, {BURN_PROOF_BOOSTER, 16}, {DOUBLE_COIN_BOOSTER, 17},
    {HAPPINESS_TUTORIAL, 22},
};
// clang-format on

}  // namespace

std::vector<DoneFlag> DoneFlags::All() {
    // An entry such as {AD_TUTORIAL, 6, 2} means level 6, shift 2. Where the third value is left
    // out, the shift is 1.
    std::vector<DoneFlag> flags(std::begin(ELSEWHERE), std::end(ELSEWHERE));
    for (const TutorialOccasion& occasion : TutorialOccasions::Shipped().occasions) {
        // An occasion with several keys gives a flag for each, all with the same level and shift.
        for (const std::string& key : occasion.DoneKeys())
            flags.push_back({key, OverallLevelOf(occasion), occasion.shift});
    }
    return flags;
}

const std::vector<TutorialOccasion>& ShippedOccasions() {
    // Read and parsed on the first call, then kept. If that throws, nothing is kept and the next
    // call tries again.
    static const std::vector<TutorialOccasion> OCCASIONS = [] {
        const std::string path = std::string(TutorialOccasions::PATH) + ".json";
        const std::optional<std::string> text = FolderSource(InstallationFolder() / "resources").Read(path);
        if (!text) throw DriverError("the build made no " + path);
        // The table is the first entry of the document's component list, and its rows lie under
        // "occasions".
        const Value table = Value::Parse(*text).Member("components").value()[0];
        std::vector<TutorialOccasion> occasions;
        FieldCodec::Of<std::vector<TutorialOccasion>>::Read(occasions, table.Member("occasions").value(), {});
        return occasions;
    }();
    return OCCASIONS;
}

int OverallLevelOf(const TutorialOccasion& occasion) {
    // Occasions count levels within their region: level 3 of a region with 40 levels before it is
    // 43.
    return Resources::Shipped().Load<RegionDataObject>(RegionDataObject::PATH)->LevelsBefore(occasion.region) +
           occasion.level;
}
