/*
 * Makes one walk of each showing: it reaches the tutorial, then follows it slowly and takes a
 * picture named after each step reported.
 */
#include "driver/TutorialFollower.h"
#include "driver/tour/Showing.h"
#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"
#include "tutorials/Step.h"

std::vector<Walk> Tour::OfTutorials() {
    std::vector<Walk> walks;
    for (const Showing& showing : Showing::All()) {
        // Capturing by reference is sound because Showing::All() returns a static list.
        walks.push_back({"tutorial-" + showing.Title(), [&showing](Tourist& game) {
                             showing.reach(game);
                             FollowTutorial(game, Pace::SLOW, [&](const Step& step) { game.Look(step.name); });
                         }});
    }
    return walks;
}
