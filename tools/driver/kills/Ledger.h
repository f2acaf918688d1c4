#pragma once

#include <filesystem>
#include <string>

class Driver;
struct Errand;

/// The restaurant that comes as a package.
inline constexpr char PARLOUR[] = "ice-cream";

std::filesystem::path ParlourFile(const Driver& game);

/// All that is stored of what an errand changes, as text.
std::string Ledger(Driver& game, const Errand& errand);

/// Launches a game on the data folder, and gives the ledger once the map has settled what was owed. Throws when the
/// saved game or the package does not load.
std::string LedgerAfterRestart(const std::filesystem::path& dataFolder, const Errand& errand);
