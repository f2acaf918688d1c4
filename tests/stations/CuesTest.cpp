/*
 * Checks the cues, which are lists of small actions that content text attaches to the hooks of a
 * CueFX, and the dish rows that content text fills. Broken text is defined as a document and
 * handed to CheckContent, whose single message must name the exact spot. Sound text is started as
 * a scene, its hooks are called directly, and the objects named by the cues are inspected. Both
 * ways share the tool text built by one helper.
 */
#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/ContentCheck.h"
#include "engine/draw/SpriteRenderer.h"
#include "play/kitchen/Ingredient.h"
#include "stations/cues/CueFX.h"

namespace {

using Cues = EngineTest;

/// A tool with one of each kind of part.
std::string Tool(const std::string& cues) {
    // The cues are spliced in as fields of the CueFX, and refer to the children by name. Lamp
    // starts inactive, and Lid knows a single state, Open, so other names give the faults that the
    // tests look for.
    return "{'name': 'Fryer', 'children': ["
           "{'name': 'Smoke', 'components': [{'class': 'ParticleEffect', 'sprites': ['square']}]},"
           "{'name': 'Lamp', 'active': false},"
           "{'name': 'Door', 'components': [{'class': 'SpriteRenderer', 'sprite': 'square'}]},"
           "{'name': 'Lid', 'components': [{'class': 'Animator', 'clips': [{'name': 'Open', 'length': 1, 'tracks': "
           "[]}]}]}],"
           "'components': [{'class': 'CueFX', " +
           cues + "}]}";
}

TEST_F(Cues, ABrokenOneNamesItsHookEntryAndField) {
    // Entries are counted from 0, so a fault in the second cue reads entry 1. The messages come in
    // two forms: a dot before the hook where a value cannot be read, such as an unknown field or a
    // missing object, and a colon where every value reads well but the cue as a whole makes no
    // sense, such as one that does two things or nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"'onBurnt': [{'play': 'Smoke'}, {'plya': 'Smoke'}]", "CueFX.onBurnt: entry 1: plya: no such field"},
        {"'onBurnt': [{'play': 'Smok'}]", "CueFX.onBurnt: entry 0: play: no object \"Smok\""},
        {"'onCooked': [{'hide': 'Lamp'}, {'stop': 'Lamp'}]",
         "CueFX.onCooked: entry 1: stop: no ParticleEffect on \"Lamp\""},
        {"'onCooked': [{'picture': 'Door', 'sprite': 'round'}]",
         "CueFX.onCooked: entry 0: sprite: no sprite \"round\""},
        {"'onCookingStart': [{'animator': 'Lid', 'state': 'Shut'}]",
         "CueFX: onCookingStart: entry 0: state: no state \"Shut\""},
        {"'onCookingStart': [{'play': 'Smoke', 'show': 'Lamp'}]",
         "CueFX: onCookingStart: entry 0: does more than one thing; give each its own cue"},
        {"'onItemPlateServed': [{}]", "CueFX: onItemPlateServed: entry 0: does nothing"},
        {"'onCooked': [{'on': 'shakeAnimation'}]",
         "CueFX: onCooked: entry 0: on: CueFX has no part \"shakeAnimation\""},
        {"'onCooked': [{'tint': 'Door'}]", "CueFX: onCooked: entry 0: tint: goes with a colour"},
        {"'onThrowInDustbinFx': [{'picture': 'Door'}]",
         "CueFX: onThrowInDustbinFx: entry 0: picture: needs a sprite or sprites"},
    };
    for (const auto& [cues, message] : cases) {
        // Defining the same name again replaces the document of the previous case, which is why
        // one problem is expected each time and not a growing list.
        Define("Stall", "{'name': 'Stall', 'children': [" + Tool(cues) + "]}");
        const std::vector<ContentProblem> problems = CheckContent(Resources::Shipped());
        // Stops the test on a wrong count, because the next lines read the first problem.
        ASSERT_EQ(problems.size(), 1u) << cues;
        EXPECT_EQ(problems[0].document, "Stall");
        // The message begins with the object inside the document, here the tool within the stall.
        EXPECT_EQ(problems[0].message, "Fryer: " + message);
    }
}

TEST_F(Cues, EachHookRunsItsCuesInOrder) {
    // Lamp is both shown and hidden in one hook, so its final state depends on the order: run
    // backwards, the list would leave it visible.
    StartScene(Tool("'onCooked': [{'show': 'Lamp'}, {'play': 'Smoke'}, {'picture': 'Door', 'sprite': 'other'}, "
                    "{'animator': 'Lid', 'state': 'Open'}, {'hide': 'Lamp'}],"
                    "'onBurnt': [{'stop': 'Smoke'}, {'show': 'Lamp'}]"));
    CueFX& fx = The<CueFX>("Fryer");
    fx.OnCooked(1);
    EXPECT_FALSE(Named("Lamp").IsActiveSelf()) << "the last cue wins";
    EXPECT_TRUE(The<ParticleEffect>("Smoke").IsEmitting());
    EXPECT_EQ(The<SpriteRenderer>("Door").sprite, Resources::Shipped().FindSprite("other"));
    EXPECT_TRUE(The<Animator>("Lid").IsPlaying());

    fx.OnBurnt();
    EXPECT_FALSE(The<ParticleEffect>("Smoke").IsEmitting());
    // Visible again, so the hide of the earlier hook does not hold beyond it.
    EXPECT_TRUE(Named("Lamp").IsActiveSelf());
    fx.OnItemPlateServed();
    EXPECT_TRUE(Named("Lamp").IsActiveSelf()) << "a hook without cues changes nothing";
}

TEST_F(Cues, AnEnclosedFoodIsDrawnInsideTheMaskWhereItStood) {
    // The mask and the food stand at different places. Under the mask at 0.5, 0.2 the food needs
    // the local position 0.5, 1.8 to stay at 1, 2, so a cue that merely changed the parent and
    // kept the local position would move it.
    StartScene("{'name': 'Kitchen', 'children': ["
               "{'name': 'Pot', 'children': [{'name': 'Pot Mask', 'position': [0.5, 0.2], 'components': "
               "[{'class': 'Mask'}]}], 'components': [{'class': 'CueFX', 'onCookingStart': [{'enclose': "
               "'./Pot Mask'}]}]},"
               "{'name': 'Noodles', 'position': [1, 2], 'children': [{'name': 'Picture', 'components': "
               "[{'class': 'SpriteRenderer', 'sprite': 'square'}]}]}]}");
    SceneObject& noodles = Named("Noodles");
    Ref<Ingredient> food = noodles.AddComponent<Ingredient>();
    // The ingredient is added in code and not read from text, so its picture has to be connected
    // by hand.
    food->spriteRenderer = &The<SpriteRenderer>("Picture");
    The<CueFX>("Pot").OnCookingStart(2, *food);
    EXPECT_EQ(noodles.Parent(), &Named("Pot Mask"));
    EXPECT_EQ(noodles.Position(), Vec2(1, 2)) << "it stays where it stood";
}

using DishRows = EngineTest;

TEST_F(DishRows, ARowNamesItsListAsItsFamilyDoesAndTakesOnlyItsOwnDishes) {
    // The one stand in the tray holds a CottonCandyDish, which makes it a wrong entry for a jalebi
    // row. The second case leaves out jalebiDishes as well, yet the unknown field is the sole
    // problem reported.
    const std::pair<std::string, std::string> cases[] = {
        {"'jalebiDishes': ['Stand']",
         "Row: JalebiDishHandler: jalebiDishes: entry 0: a CottonCandyDish, not a JalebiDish"},
        {"'dishes': ['Stand']", "Row: JalebiDishHandler.dishes: no such field"},
        {"", "Row: JalebiDishHandler.jalebiDishes: required, but left empty"},
    };
    for (const auto& [list, message] : cases) {
        // The comma is added along with the list, so the case without one leaves the field out
        // entirely and the text still parses.
        Define("Tray", "{'name': 'Tray', 'children': [{'name': 'Stand', 'components': [{'class': 'CottonCandyDish', "
                       "'dishOrder': 1}]}, {'name': 'Row', 'components': [{'class': 'JalebiDishHandler'" +
                           (list.empty() ? "" : ", " + list) + "}]}]}");
        const std::vector<ContentProblem> problems = CheckContent(Resources::Shipped());
        ASSERT_EQ(problems.size(), 1u) << list;
        EXPECT_EQ(problems[0].message, message);
    }
}

}  // namespace
