/*
 * Checks how content documents are read, how their references are resolved and how mistakes in
 * them are reported, and then the stricter or looser rules for stored records and plain JSON
 * values. Define puts a document among the resources under a name, from which the tests load it or
 * check it. A broken document is reported with its object and field, while a damaged record just
 * gives an empty result.
 */
#include <fmt/format.h>

#include "engine/EngineTest.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"

namespace {

using Documents = EngineTest;

TEST_F(Documents, ABrokenOneNamesItsObjectAndField) {
    // In these references "@" leads to another document, "." is the object itself and ".." its
    // parent. Entries count from 0, so in the friends case the first entry is fine and the parent,
    // Fryers, lacks the Probe.
    const std::pair<std::string, std::string> cases[] = {
        {"{'class': 'Fryr'}", "no class \"Fryr\""},
        {"{'class': 'Probe', 'prize': 1}", "Probe.prize: no such field"},
        {"{'class': 'Probe', 'price': 1.5}", "Probe.price: expected a whole number, not 1.5"},
        {"{'class': 'Probe', 'other': 'Efect'}", "Probe.other: no object \"Efect\""},
        {"{'class': 'Probe', 'other': '@Nowhere'}", "Probe.other: no object \"@Nowhere\""},
        {"{'class': 'Probe', 'friends': ['.', '..']}", "Probe.friends: entry 1: no Probe on \"..\""},
        {"{'class': 'ScrollView', 'content': null}", "ScrollView.content: required, but left empty"},
        {"{'class': 'ScrollView', 'contents': '.'}", "ScrollView.contents: no such field"},
        {"{'class': 'Image', 'sprite': 'round'}", "Image.sprite: no sprite \"round\""},
        {"{'class': 'Mask', 'shape': 'STAR'}", "Mask.shape: \"STAR\" is not one of RECTANGLE, ELLIPSE"},
        {"{'class': 'AudioPlayer', 'items': [{'id': 'a', 'category': 'b', 'sound': 'dong'}]}",
         "AudioPlayer.items: entry 0: sound: no sound \"dong\""},
        {"{'class': 'Button', 'onClick': 'Probe.Note'}", "Button.onClick: no Probe to call"},
        {"{'class': 'Button', 'onClick': 'Button.Explode'}", "Button.onClick: no operation \"Explode\""},
        {"{'class': 'Animator', 'clips': [{'name': 'a', 'length': 1, 'tracks': [{'target': 'Arm', 'property': 'X', "
         "'keys': []}]}]}",
         "Animator: clip \"a\": no object \"Arm\""},
    };
    for (const auto& [component, message] : cases) {
        // Each case defines Stall anew in place of the last one. The component sits two levels
        // down, so that the message has to give a path.
        Define("Stall",
               "{'name': 'Stall', 'children': [{'name': 'Fryers', 'children': [{'name': 'Fryer', 'components': [" +
                   component + "]}]}]}");
        const std::vector<ContentProblem> problems = CheckContent(Resources::Shipped());
        // One mistake must give exactly one problem, without others following from it.
        ASSERT_EQ(problems.size(), 1u) << component;
        EXPECT_EQ(problems[0].document, "Stall");
        EXPECT_EQ(problems[0].message, "Fryers/Fryer: " + message);
    }
}

TEST_F(Documents, AReferenceFindsTheNearestObjectOfItsName) {
    // The same text goes under both left and right, so only the place of each pan decides which
    // lid it finds. A leading slash starts at the scene; left/pan has none and is still found from
    // inside right.
    const std::string pan =
        "{'name': 'pan', 'components': [{'class': 'Probe', 'other': 'lid', 'friends': ['/right/pan', 'left/pan']}]}";
    StartScene("{'name': 'left', 'children': [{'name': 'lid'}, " + pan + "]}, {'name': 'right', 'children': [" + pan +
               ", {'name': 'lid'}]}");
    EXPECT_EQ(The<Probe>("right/pan").other->Path(), "Scene/right/lid");
    EXPECT_EQ(The<Probe>("left/pan").other->Path(), "Scene/left/lid");
    EXPECT_EQ(The<Probe>("left/pan").friends[0], &The<Probe>("right/pan"));
    EXPECT_EQ(The<Probe>("right/pan").friends[1], &The<Probe>("left/pan"));
}

TEST_F(Documents, TwoMayReferToEachOtherButNoneMayNestWithoutEnd) {
    Define("A", "{'class': 'Probe', 'friends': ['@B']}");
    Define("B", "{'class': 'Probe', 'friends': ['@A']}");
    const Ref<Probe> a = Resources::Shipped().Load<Probe>("A");
    // Going from A to B and back must end at the very same object, not at a further copy, or
    // loading would never finish.
    EXPECT_EQ(a->friends[0]->friends[0], a);

    // Reading that goes one call deeper for each bracket without a limit could use up the stack;
    // this has to end in an ordinary ContentError.
    Define("Deep", std::string(100000, '['));
    EXPECT_THROW(Resources::Shipped().Load("Deep"), ContentError);
    EXPECT_FALSE(Resources::Shipped().Find("Absent"));
}

struct Purse {
    int coins = 3;
    std::vector<float> tips;
    std::map<std::string, bool> seen;
    std::string note;

    // The order here is the order in the written JSON: tips comes first although coins is declared
    // before it.
    void Describe(Fields& fields) {
        REQUIRED_FIELDS(tips);
        FIELDS(coins, seen, note);
    }
};

TEST(StoredRecords, KeepTheirOrderAndRefuseWhatIsDamaged) {
    const std::string json = R"({"tips":[0.5,2.0],"coins":9,"seen":{"a":true},"note":"\"hi\"\n"})";
    EXPECT_EQ(ToJson(FromJson<Purse>(json).value()), json);
    // A field that isn't required keeps its initial value when absent, here 3, and an unknown one
    // is passed over, whereas a document with an unknown field is refused.
    EXPECT_EQ(FromJson<Purse>(R"({"tips":[],"later":1})").value().coins, 3);
    // Besides broken syntax and wrong kinds of value, this covers {} without the required tips, a
    // number given as a string, and one too large for a 32-bit int.
    for (const char* damaged :
         {"", "-1", "{", "[]", "{}", R"({"tips":[],"coins":"9"})", R"({"tips":[],"coins":99999999999})"}) {
        EXPECT_FALSE(FromJson<Purse>(damaged)) << damaged;
    }
}

TEST(StoredRecords, ARepeatedMemberTakesItsLastValueInItsFirstPlace) {
    // The rule must hold for a small object and a large one alike, however members are looked up.
    for (const int members : {3, 40}) {
        std::string text = "{";
        std::string kept = "{";
        for (int member = 0; member < members; ++member) {
            text += fmt::format(R"("m{}":{},)", member, member);
            kept += fmt::format(R"("m{}":{},)", member, member == 1 ? R"("last")" : std::to_string(member));
        }
        // With 3 members the text is {"m0":0,"m1":1,"m2":2,"m1":"last"} and should come back as
        // {"m0":0,"m1":"last","m2":2}.
        text += R"("m1":"last"})";
        // Overwrites the comma left by the last round of the loop.
        kept.back() = '}';
        EXPECT_EQ(Value::Parse(text).Dump(), kept);
    }
}

}  // namespace
