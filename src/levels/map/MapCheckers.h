#pragma once

class LevelSelectionView;

/// Decide what the first region's map brings up by itself: tutorials, the next level's popup, the request for a rating.
namespace MapCheckers {

bool AreEnabled();
/// For a map that has just opened.
void CheckMap(LevelSelectionView& map);
/// For a level whose popup has just opened.
void CheckLevel(int levelIndex, int shiftsWon);

}  // namespace MapCheckers
