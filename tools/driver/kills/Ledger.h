#pragma once

#include <filesystem>
#include <string>

class Driver;
struct Errand;

/// Where the package of a downloaded restaurant is kept.
std::filesystem::path PackageFile(const Driver& game, const std::string& restaurantId);

/// All that is stored of what an errand changes, as text.
std::string Ledger(Driver& game, const Errand& errand);

/// Launches a game on the data folder, and gives the ledger once the map has settled what was owed. Throws when the
/// saved game, or a package of the player's region, does not load.
std::string LedgerAfterRestart(const std::filesystem::path& dataFolder, const Errand& errand);
