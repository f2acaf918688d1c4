#include "driver/kills/Ledger.h"

#include <fmt/format.h>

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/MapVisit.h"
#include "driver/kills/Errand.h"
#include "driver/monkey/ProgressWatch.h"
#include "engine/content/Json.h"
#include "services/packages/AssetsManager.h"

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

std::string PackageLine(const Driver& game) {
    if (!std::filesystem::exists(ParlourFile(game))) return "  no package\n";
    return fmt::format("  a package of {} bytes\n", std::filesystem::file_size(ParlourFile(game)));
}

}  // namespace

std::filesystem::path ParlourFile(const Driver& game) {
    return game.DataFolderPath() / "AssetData" / fmt::format("{}.zip", PARLOUR);
}

std::string Ledger(Driver& game, const Errand& errand) { return StoredLines(game, errand) + PackageLine(game); }

std::string LedgerAfterRestart(const std::filesystem::path& dataFolder, const Errand& errand) {
    Driver game({.dataFolder = dataFolder});
    // The launch fetches a package that is missing.
    const std::string package = PackageLine(game);
    game.MoveClock(0.1);
    game.Start();
    MapVisit::Enter(game);

    for (const char* complaint : COMPLAINTS) {
        if (game.log.Contains(complaint)) throw DriverError(fmt::format("something {}", complaint));
    }
    ThrowIfErrorWasLogged(game);
    if (!AssetsManager::instance->IsAssetLoaded(PARLOUR)) throw DriverError("the parlour is missing");
    return StoredLines(game, errand) + package;
}
