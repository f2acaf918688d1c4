#pragma once

#include <set>
#include <string>

class Driver;

/// Checks on a campaign. Each throws a `DriverError` that says what is amiss.
namespace Audit {

/// Kills the game, lets so many hours pass and launches it again: nothing that the player had may be gone.
void Relaunch(Driver& game, double hours);
/// Taps through the gift screen, which must pay the current restaurant's gift.
void ClaimGift(Driver& game);
/// On the map, with every key up to a level won: each tutorial so far was finished, each gift taken, and each
/// downloaded restaurant so far among the packages that came.
void NothingWasMissed(Driver& game, int level, const std::set<std::string>& packages);

}  // namespace Audit
