/*
 * Opens the level popup as a player who has reached level 5, taps the boosters and reads from
 * BoostManager which of them were picked. A locked one ignores its tap.
 */
#include "play/boosters/BoosterView.h"

#include "engine/Engine.h"
#include "levels/map/LevelSelectionView.h"
#include "support/TestShift.h"

namespace {

TEST(BoosterView, UnlocksOnItsOwnLevelAndEverywhereOnceThatHasBeenWon) {
    struct Case {
        int shiftsWonOnFifth, popupLevel;
        /// Instant cook, double coins, burn proof.
        std::vector<bool> locked;
    };
    // Double coins opens on level 5, and on level 4 only after a shift has been won on the fifth.
    // Burn proof stays locked in these cases.
    for (const Case& c :
         {Case{0, 4, {false, true, true}}, Case{0, 5, {false, false, true}}, Case{1, 4, {false, false, true}}}) {
        TestShift game;
        PreparedPlayer{.level = 5, .shiftsWon = c.shiftsWonOnFifth, .knowsEverything = true}.Launch(game);
        game.Press("Play");
        game.Await("Level Popup/Play");
        BoosterHandler& boosters = *game.GetEngine().Root().GetComponentInChildren<BoosterHandler>();
        // The index counts from 0, so level 4 is 3.
        LevelSelectionView::Current().SetSelectedLevelIndex(c.popupLevel - 1);
        boosters.LoadBoosters();

        for (const Ref<BoosterView>& view : boosters.boosterViews) game.Tap(view->Object());
        const BoostManager& picked = *BoostManager::instance;
        EXPECT_EQ((std::vector{!picked.isInstantCook, !picked.isPriceDoubler, !picked.isBurnProof}), c.locked)
            << c.popupLevel;
    }
}

}  // namespace
