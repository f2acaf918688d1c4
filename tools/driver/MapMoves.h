#pragma once

class Driver;
class SceneObject;

/// What a player's hand does on the map.
namespace MapMoves {

/// Drags the map leftwards by so many reference pixels, too slowly for a glide.
void Scroll(Driver& game, float pixels);
/// Drags until the object is in the middle of the screen, or the map ends.
void ScrollTo(Driver& game, const SceneObject& object);
/// Taps through the gift box screen, more often than it takes.
void ClaimGift(Driver& game);

}  // namespace MapMoves
