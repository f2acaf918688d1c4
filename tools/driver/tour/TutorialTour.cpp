#include "driver/TutorialFollower.h"
#include "driver/tour/Lessons.h"
#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"
#include "tutorials/Step.h"

std::vector<Walk> Tour::OfTutorials() {
    std::vector<Walk> walks;
    for (const Lesson& lesson : Lesson::All()) {
        walks.push_back({"tutorial-" + lesson.Title(), [&lesson](Tourist& game) {
                             lesson.reach(game);
                             FollowTutorial(game, Pace::SLOW, [&](const Step& step) { game.Look(step.name); });
                         }});
    }
    return walks;
}
