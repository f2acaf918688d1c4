/*
 * Breaks shipped content in memory on purpose and expects CheckContent to complain about the
 * breaks. The helpers return references into the objects that Resources::Shipped() loads, so an
 * edit made through them is what the check reads afterwards. Both tests start the game empty,
 * apply their whole set of breaks, run the check once and then search the joined lines for the
 * expected complaints. Since one run has to report them all, a problem found early must not keep
 * the later ones from being listed.
 */
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/RegionDataObject.h"
#include "levels/data/TutorialOccasions.h"
#include "levels/map/RegionLayerData.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// The id reads region, level, shift, with level and shift counted from 1: "0-6-1" is the first
// shift of level 6 in region 0.
LevelConfig& Shift(const std::string& id) { return *Resources::Shipped().Load<LevelConfig>(LevelConfig::PathOf(id)); }

// The index counts from 0, unlike the numbers in the complaints: Level(5) is the one reported as
// level 6. Only region 0 is reached.
LevelData& Level(int index) {
    RegionDataObject& table = *Resources::Shipped().Load<RegionDataObject>(RegionDataObject::PATH);
    return table.defaultDataAsset.regions[0].levelsData[index];
}

// Replaces the whole list of dishes in one order by a single dish. The order index counts from 0
// and must exist, because at() throws otherwise.
void SetOrder(const std::string& id, int index, OrderItem dish) { Shift(id).orders.at(index).orderItems = {dish}; }

// One deliberate mistake together with the text that the check must give for it. The captureless
// lambdas turn into plain function pointers, so nothing is loaded or changed until a test calls
// commit.
struct Breach {
    void (*commit)();
    std::string complaint;
};

// The entries that edit a shift each pick a different one, so no break overwrites another and all
// of them can be in force at the same time.
const Breach BREACHES[] = {
    {[] {
         // Food 1 with recipe 4 is the puri with onion and spicy water. Onion opens at level 5, so
         // an order for it in level 4 comes one level too early.
         SetOrder("0-4-2", 3, {1, 4});
     },
     "LevelData/0-4-2: orders[3]: Onion opens at level 5"},
    {[] {
         // Food 0 is the cola, whose only recipe is number 0, so recipe 1 points past the end of
         // its list.
         SetOrder("0-4-3", 1, {0, 1});
     },
     "LevelData/0-4-3: orders[1]: no food 0 with a recipe 1"},
    {[] { Shift("0-5-2").orders[0].orderItems.resize(4); }, "LevelData/0-5-2: orders[0]: must hold one to three"},
    {[] {
         // Recipe 1 of the puri is the one with curd, ordered here one shift before the lesson
         // that introduces curd.
         SetOrder("0-6-1", 4, {1, 1});
     },
     "LevelData/0-6-1: orders[4]: the next shift teaches Curd"},
    {[] {
         // A plain puri takes the place of the cola that the tutorial serves as its second order,
         // so the shift and its lesson disagree.
         SetOrder("0-1-1", 1, {1, 0});
     },
     "LevelData/0-1-1: orders[1]: the tutorial serves ColaItem"},
    {[] { Shift("0-2-1").isDynamic = true; }, "LevelData/0-2-1: isDynamic"},
    {[] { Shift("0-7-2").multiplier = -1; }, "LevelData/0-7-2: multiplier: must not be negative"},
    {[] { Shift("0-3-2").levelTarget = LevelTarget::DISHES; },
     "LevelData/0-3-2: levelTarget: no DISHES before level 4"},
    {[] { Shift("0-9-1").mainConstraint = MainConstraint::TIME; },
     "LevelData/0-9-1: levelTarget: this shift teaches LIKES"},
    {[] { Shift("0-5-3").specialConstraint = SpecialConstraint::NO_CUSTOMER_LEFT; },
     "LevelData/0-5-3: specialConstraint"},
    {[] { Level(5).ticketOnIndex = 0; }, "level 6 must have its key on shift 2"},
    {[] { Resources::Shipped().Load<RegionLayerData>("Regions/old-city")->pathHolder->pathPoints.resize(91); },
     "Regions/old-city: pathPoints: 90 levels need 92"},
};

TEST_F(GameTest, TheContentCheckNamesWhatBreaksALevelRule) {
    game.StartEmpty();
    for (const Breach& breach : BREACHES) breach.commit();

    std::vector<std::string> lines;
    for (const ContentProblem& problem : CheckContent(Resources::Shipped())) {
        // Document and message are joined into one line so that a single substring can pin down
        // both, as in "LevelData/0-2-1: isDynamic".
        lines.push_back(problem.document + ": " + problem.message);
    }
    // Contains looks for a match anywhere in the list, so the order of the problems and any
    // further ones don't matter.
    for (const Breach& breach : BREACHES) EXPECT_THAT(lines, Contains(HasSubstr(breach.complaint)));
}

TutorialOccasion& Lesson(const std::string& tutorial) {
    auto& rows = Resources::Shipped().Load<TutorialOccasions>(TutorialOccasions::PATH)->occasions;
    // The tutorial must have a row, since the result of the search is dereferenced directly. Where
    // several rows share a tutorial, the first one is returned.
    return *std::ranges::find(rows, tutorial, &TutorialOccasion::tutorial);
}

TEST_F(GameTest, TheContentCheckNamesWhatBreaksARowOfTheLessons) {
    game.StartEmpty();
    // This one edit has to give two complaints: the menu has no "Cola", and the second order of
    // 0-1-1 no longer matches what the lesson serves.
    Lesson("PlainPuriTutorial").openingOrders[1] = "Cola";
    Lesson("FryTwoPuriTutorial").level = 91;
    Lesson("SpicyWaterPuriTutorial").shift = 4;
    // Keeps the orders already there and pads the list to eleven, more than shift 0-11-1 holds.
    Lesson("VadaPavTutorial").openingOrders.resize(11, "VadaPav+Vada");
    Lesson("MilkShakeTutorial").isReminder = true;
    // The lesson of 6-2 now teaches onion as well, which 6-1 orders.
    Lesson("DahipuriTutorial").level = 5;
    // With the row moved to level 5, the onion in this opening order is taught in that level's
    // second shift, so the complaint falls on 0-5-1, the shift before it.
    Lesson("DahipuriTutorial").openingOrders = {"Puri+Onion+SpicyWater"};
    Lesson("OnionRecipeTutorial").openingOrders = {};

    std::vector<std::string> lines;
    for (const ContentProblem& problem : CheckContent(Resources::Shipped())) {
        lines.push_back(problem.document + ": " + problem.message);
    }
    // The row numbers appended below are positions in the shipped table, counted from 0. Putting a
    // row in front of these lessons shifts the numbers, and the expected texts must follow.
    const std::string row = "Tutorial/Occasions: Occasions: TutorialOccasions.occasions";
    // The bare literals are wrapped in std::string because the braced list needs one element type,
    // and the entries that start with row already are strings.
    for (const std::string& complaint : {
             row + "[0].openingOrders[1]: the menu of pani-puri has no \"Cola\"",
             std::string("LevelData/0-1-1: orders[1]: the tutorial serves Cola"),
             row + "[1].level: region 0 has no level 91",
             row + "[2].shift: level 3 has no shift 4",
             std::string("LevelData/0-11-1: orders: fewer than the tutorial serves"),
             row + "[19].replayKey: a reminder needs one",
             std::string("LevelData/0-5-1: orders[0]: the next shift teaches Onion"),
         }) {
        EXPECT_THAT(lines, Contains(HasSubstr(complaint)));
    }
}

}  // namespace
