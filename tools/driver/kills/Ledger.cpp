/*
 * Writes what is stored as lines of text, so that two states can be compared as plain strings. A
 * ledger has three parts in a fixed order: the profile with the errand's settings, the errand's
 * files, and the packages. Ledger reads them all from the game as it stands, while
 * LedgerAfterRestart takes files and packages before the launch and the profile after the map was
 * entered.
 */
#include "driver/kills/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/MapVisit.h"
#include "driver/kills/Errand.h"
#include "driver/monkey/ProgressWatch.h"
#include "engine/content/Json.h"
#include "services/packages/AssetsManager.h"
#include "services/packages/RegionHandler.h"

namespace fs = std::filesystem;

namespace {

/// What the game says when it has to put a file or a profile aside.
constexpr const char* COMPLAINTS[] = {"cannot be read", "is damaged", "does not load"};

std::string StoredLines(Driver& game, const Errand& errand) {
    const std::optional<PlayerData> profile = FromJson<PlayerData>(game.StoredText("PLAYER_DATA_PREFS").value_or(""));
    std::string lines = fmt::format("  {}\n", profile ? Achievements(*profile) : "no profile");
    for (const std::string& key : errand.keys) {
        const SettingValue value = game.Stored().Get(key).value_or("absent");
        std::visit([&](const auto& shown) { lines += fmt::format("  {}: {}\n", key, shown); }, value);
    }
    return lines;
}

/// Every package that has been put in place, whatever restaurant it is of. A download on its way has a name of two
/// extensions, and goes with the next download.
std::string PackageLines(const Driver& game) {
    std::vector<std::string> lines;
    // With an error code, a folder that does not exist gives an empty iteration instead of an
    // exception, which ends in "no package".
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.DataFolderPath() / "AssetData", absent)) {
        // Takes "a.zip", but neither "a.zip.b", whose extension is ".b", nor "a.b.zip", whose stem
        // still has one.
        if (entry.path().extension() != ".zip" || entry.path().stem().has_extension()) continue;
        lines.push_back(fmt::format("  a package {} of {} bytes\n", entry.path().stem().string(), entry.file_size()));
    }
    if (lines.empty()) return "  no package\n";
    // A directory is listed in no particular order, and without sorting the same packages could
    // give different ledgers.
    std::ranges::sort(lines);
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

std::string FileLines(const Driver& game, const Errand& errand) {
    std::string lines;
    for (const std::string& name : errand.files) {
        std::ifstream stream(game.DataFolderPath() / name, std::ios::binary);
        if (!stream) {
            lines += fmt::format("  {}: absent\n", name);
            continue;
        }
        std::ostringstream text;
        // An empty file sets the fail bit of the text stream, but str() still gives its empty
        // contents. It is listed with 0 bytes and so differs from an absent one.
        text << stream.rdbuf();
        lines +=
            fmt::format("  {}: {} bytes, {:016x}\n", name, text.str().size(), std::hash<std::string>()(text.str()));
    }
    return lines;
}

}  // namespace

fs::path PackageFile(const Driver& game, const std::string& restaurantId) {
    return game.DataFolderPath() / "AssetData" / fmt::format("{}.zip", restaurantId);
}

std::string Ledger(Driver& game, const Errand& errand) {
    return StoredLines(game, errand) + FileLines(game, errand) + PackageLines(game);
}

std::string LedgerAfterRestart(const fs::path& dataFolder, const Errand& errand) {
    Driver game({.dataFolder = dataFolder});
    // The launch fetches a package that is missing.
    const std::string unlaunched = FileLines(game, errand) + PackageLines(game);
    game.MoveClock(0.1);
    game.Start();
    MapVisit::Enter(game);

    // Comes before the general check for errors, so that a file put aside is reported by its own
    // complaint.
    for (const char* complaint : COMPLAINTS) {
        if (game.log.Contains(complaint)) throw DriverError(fmt::format("something {}", complaint));
    }
    ThrowIfErrorWasLogged(game);
    for (const std::string& id : RegionHandler::instance->CurrentRegionsPackages()) {
        if (!AssetsManager::instance->IsAssetLoaded(id))
            throw DriverError(fmt::format("the package {} is missing", id));
    }
    if (errand.check) errand.check(game);
    // Keeps the order of parts that Ledger has, though the first is read last: the profile is as
    // the map left it, the rest as the launch found it.
    return StoredLines(game, errand) + unlaunched;
}
