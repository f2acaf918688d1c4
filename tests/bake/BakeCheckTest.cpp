/*
 * Bakes documents that refer to classes, fields, sprites and other objects, and checks that a
 * wrong reference or a sprite that nothing shows fails the bake with the place named. The
 * constructor writes the common content, and the tests add to it or overwrite parts of it. That
 * content does not pass by itself, because nothing shows the package's cup, so a test that expects
 * success also writes a document that shows it.
 */
#include <gmock/gmock.h>

#include "bake/BakeFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// A shipped sprite and template, and a package with one of each.
class BakeCheck : public BakeFixture {
protected:
    BakeCheck() {
        // The package claims the cafe art, so the cup and the Urn belong to it, while the coin and
        // the Tray are shipped.
        Write({{"art/kit/a.svg", Sheet(Square("coin"))},
               {"art/cafe/a.svg", Sheet(Square("cup"))},
               {"tray.jsonnet", "{ Tray: { name: 'Tray', size: 10 } }"},
               {"restaurants/cafe/package.json", R"({"id": "r9", "art": ["cafe"]})"},
               {"restaurants/cafe/urn.jsonnet", "{ Urn: { name: 'Urn', size: 10 } }"}});
    }

    // The faulty component sits on a child, so a message has to lead from the Stall down to the
    // Lamp. The text goes into the list as it is and may hold several components separated by
    // commas.
    static std::string StallWith(const std::string& component) {
        return "{ Stall: { name: 'Stall', children: [{ name: 'Lamp', components: [" + component + "] }] } }";
    }
};

TEST_F(BakeCheck, ABrokenDocumentNamesFileObjectAndField) {
    struct Case {
        std::string component, field, culprit;
    };
    // The field is empty for the unknown class, since there is no component to name, and only
    // "Lamp: " is looked for. The cup and the Urn do exist, but in the package, and a shipped
    // document may not use them.
    for (const auto& [component, field, culprit] : {
             Case{"{ class: 'Lantern' }", "", "Lantern"},
             Case{"{ class: 'Image', glow: 1 }", "Image", "glow"},
             Case{"{ class: 'Image', sprite: 'kit/gem' }", "Image.sprite", "kit/gem"},
             Case{"{ class: 'Image', sprite: 'cafe/cup' }", "Image.sprite", "cafe/cup"},
             Case{"{ class: 'Image' }, { class: 'Button', onClick: 'Image.Fly' }", "Button.onClick", "Fly"},
             Case{"{ class: 'AudioPlayer', items: [{ id: 'a', category: 'b', sound: 'gong' }] }", "AudioPlayer.items",
                  "gong"},
             Case{"{ class: 'ScrollView', content: null }", "ScrollView.content", "required"},
             Case{"{ class: 'ScrollView', content: 'Efect' }", "ScrollView.content", "Efect"},
             Case{"{ class: 'ScrollView', content: '@Urn' }", "ScrollView.content", "Urn"},
         }) {
        SCOPED_TRACE(component);
        // The same file is overwritten in each round, so the fault of the round before is gone.
        Write({{"stall.jsonnet", StallWith(component)}});
        EXPECT_FALSE(Bake());
        EXPECT_THAT(output, HasSubstr("content/stall.jsonnet: Stall: "));
        EXPECT_THAT(output, HasSubstr("Lamp: " + field));
        EXPECT_THAT(output, HasSubstr(culprit));
    }
    EXPECT_FALSE(Bake()) << "a failed check is not remembered as done";
}

TEST_F(BakeCheck, APackageMayUseWhatIsShippedAndIsCheckedAgainWhenThatGoes) {
    // Uses a shipped sprite, a sprite of the package and a shipped template. Showing the cup is
    // also what lets this bake pass.
    Write({{"restaurants/cafe/stall.jsonnet", StallWith("{ class: 'Image', sprite: 'kit/coin' },"
                                                        "{ class: 'Image', sprite: 'cafe/cup' },"
                                                        "{ class: 'ScrollView', content: '@Tray' }")}});
    ASSERT_TRUE(Bake()) << output;

    // The coin becomes a gem and the stall's own file is not touched. The stall must be checked
    // again all the same, because a name that it uses has gone.
    Write({{"art/kit/a.svg", Sheet(Square("gem"))}});
    EXPECT_FALSE(Bake());
    EXPECT_THAT(output, HasSubstr("content/restaurants/cafe/stall.jsonnet: Stall: "));
}

TEST_F(BakeCheck, EverySpriteOfAPackageIsShownByIt) {
    // The urn shows no cup, and nothing shows the coin, which code may find by its name.
    EXPECT_FALSE(Bake());
    EXPECT_THAT(output,
                HasSubstr("content/restaurants/cafe/package.json: sprites: \"cafe/cup\" is drawn, but nothing"));
    EXPECT_THAT(output, Not(HasSubstr("kit/coin")));

    // Showing the cup is the only change, and it is enough. The coin is still shown by nothing.
    Write({{"restaurants/cafe/urn.jsonnet",
            "{ Urn: { name: 'Urn', components: [{ class: 'Image', sprite: 'cafe/cup' }] } }"}});
    EXPECT_TRUE(Bake()) << output;
}

TEST_F(BakeCheck, EveryShippedSpriteIsShownByTheGameOrAPackage) {
    // The kit is a palette that layouts pick from, and code finds the loading pictures by name.
    Write({{"art/stall/a.svg",
            Sheet(Square("awning") +
                  "<g id='pole' data-box='0 0 8 8' data-name='Sprites/Pole'><rect width='8' height='8'/></g>")},
           {"restaurants/cafe/urn.jsonnet",
            "{ Urn: { name: 'Urn', components: [{ class: 'Image', sprite: 'cafe/cup' }] } }"}});
    EXPECT_FALSE(Bake());
    EXPECT_THAT(output, HasSubstr("sprites: \"stall/awning\" is drawn, but nothing in the game shows it"));
    // Nothing shows the pole either, but its data-name puts it under Sprites/ and not under
    // stall/, and it is not reported.
    EXPECT_THAT(output, Not(HasSubstr("Sprites/Pole")));
    EXPECT_THAT(output, Not(HasSubstr("kit/coin")));

    // A package's document may be all that shows a shipped sprite.
    Write({{"restaurants/cafe/urn.jsonnet", "{ Urn: { name: 'Urn', components: [{ class: 'Image', sprite: 'cafe/cup' },"
                                            "{ class: 'Image', sprite: 'stall/awning' }] } }"}});
    // The awning is shipped art and only the package's Urn shows it, so the check has to look
    // through the packages before it calls a shipped sprite unused.
    EXPECT_TRUE(Bake()) << output;
}

TEST_F(BakeCheck, ARowOfTheLessonsNamesALessonThatOpensAShiftThatIsThere) {
    // Both rows name a tutorial that will not do, and both give region 0. The messages are
    // expected from a single bake, so the check has to go on after the first fault.
    Write({{"tutorials/occasions.jsonnet", R"({ 'Tutorial/Occasions': { name: 'Occasions', components: [{
                 class: 'TutorialOccasions',
                 occasions: [{ region: 0, level: 1, tutorial: 'Nobody' }, { region: 0, level: 2, tutorial: 'FirstTime' }],
             }] } })"}});
    EXPECT_FALSE(Bake());
    // The start shared by the messages: the file, the resource, the object and the component. The
    // field follows with its row, counted from 0.
    const std::string row = "content/tutorials/occasions.jsonnet: Tutorial/Occasions: Occasions: TutorialOccasions.";
    EXPECT_THAT(output, HasSubstr(row + "occasions[0].tutorial: no tutorial \"Nobody\" opens a shift"));
    EXPECT_THAT(output, HasSubstr(row + "occasions[1].tutorial: no tutorial \"FirstTime\" opens a shift"));
    EXPECT_THAT(output, HasSubstr(row + "occasions[0].region: there is no region 0"));
}

}  // namespace
