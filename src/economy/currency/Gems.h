#pragma once

/// Changes to the player's gems. Each is saved and announced.
namespace Gems {

void Give(int amount);
/// Takes nothing, and answers false, when the player has too few.
[[nodiscard]] bool Spend(int price);

}  // namespace Gems
