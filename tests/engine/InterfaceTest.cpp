/*
 * Drives the user interface as a player would and checks placement, measured text, glyph requests
 * and the steps that probes note. Small builders glue JSON fragments into scenes; a test starts
 * one, runs frames so that the layout settles, posts input in world coordinates and reads back the
 * components or the log. Reading the log empties it, so a call of Steps or Raised whose result is
 * dropped marks where the part under test begins.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace {

using Interface = EngineTest;
using enum InputEvent::Kind;

// A hundred units on this canvas make one world unit, so a size of 200 spans 2 in the coordinates
// that the tests tap.
std::string OnCanvas(const std::string& objects) {
    return "{'name': 'canvas', 'components': [{'class': 'Canvas', 'sortingOrder': 1000, 'fitsScreen': true}], "
           "'children': [" +
           objects + "]}";
}

// The probe stands before the button, so a click is noted as "click" and then, through onClick, as
// "called". The text in more follows the components and must begin with a comma, as it adds keys
// to the object.
std::string Btn(const std::string& name, const std::string& more = "") {
    return "{'name': '" + name +
           "', 'size': 200, 'components': [{'class': 'Probe'}, {'class': 'Button', 'onClick': {'call': 'Probe.Note', "
           "'argument': 'called'}}]" +
           more + "}";
}

TEST_F(Interface, EveryScreenShowsTheWholeLayoutAndTheHudKeepsToItsEdges) {
    StartScene(OnCanvas("{'name': 'corner', 'anchor': [1, 1], 'position': [-100, -100]}, {'name': 'veil', 'anchorMin': "
                        "0, 'anchorMax': 1}"));
    // The layout of 1920 by 1080 must fit whole, so the view grows along one side. At 2400x1080
    // the height stays 10.8 and the width becomes 10.8 * 2400 / 1080 = 24; at 1024x768 the width
    // stays 19.2 and the height becomes 19.2 * 768 / 1024 = 14.4.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1280, 720}, {19.2f, 10.8f}}, {{2400, 1080}, {24, 10.8f}}, {{1024, 768}, {19.2f, 14.4f}}};
    for (const auto& [pixels, units] : cases) {
        engine->SetScreenSize(pixels);
        EXPECT_LT(Distance(Screen::View().Size(), units), 1e-3f);
        EXPECT_LT(Distance(Named("veil").WorldRect().Size(), units), 1e-3f);
        EXPECT_LT(Distance(Named("corner").Position(), units / 2.f - 1.f), 1e-3f);
        // Pixels count down from the top, so the upper right corner of the world view has y = 0.
        EXPECT_LT(Distance(Screen::FromWorld(units / 2.f), {pixels.x, 0}), 0.01f);
    }
}

TEST_F(Interface, ASurvivingCanvasOutlivesItsScenesCamera) {
    Define("Scenes/1", "{'name': 'bare'}");
    StartScene("{'name': 'eye', 'position': [30, 0], 'components': [{'class': 'Camera'}]}, " + OnCanvas(Btn("kept")));
    Named("canvas").KeepAcrossScenes();
    Frames();
    EXPECT_EQ(Named("kept").Position(), Vec2(30, 0));

    Scenes::Load(1);
    Frames();
    Steps();
    // The new scene has no camera, so the view must be back at the origin, and the canvas with it.
    // Had the canvas stayed at 30, this tap would miss the button.
    Tap({0, 0});
    EXPECT_THAT(Steps(), testing::Contains("kept called"));
}

TEST_F(Interface, APressReachesTheTopmostTargetOnly) {
    StartScene(
        OnCanvas(Btn("under") + "," + Btn("over", ", 'position': [100, 0]")) +
        ", {'name': 'pan', 'components': [{'class': 'Probe'}, {'class': 'TapArea', 'size': 8, 'sortingOrder': 300}]}");
    Frames();
    Steps();
    // "under" spans -1 to 1 and "over" 0 to 2, so 0.5 lies on both, and on the tap area too, whose
    // order of 300 is below the canvas's 1000.
    Tap({0.5f, 0});
    EXPECT_EQ(Steps(), (Lines{"over down", "over up", "over click", "over called"}));
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerWentUp());

    // A button that is not interactable still takes the press from the tap area behind it; its
    // onClick alone stays silent.
    The<Button>("under").interactable = false;
    Tap({-0.5f, 0});
    EXPECT_EQ(Steps(), (Lines{"under down", "under up", "under click"}));

    // The release lies on "over", yet it goes to the object that was pressed. No click follows, as
    // press and release hit different targets.
    Point(POINTER_DOWN, {3, 0});
    Point(POINTER_UP, {1.5f, 0});
    Frames();
    EXPECT_EQ(Steps(), (Lines{"pan down", "pan up"}));
}

TEST_F(Interface, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    StartScene(OnCanvas(
        R"({'name': 'list', 'size': [400, 200], 'components': [{'class': 'Mask'}, {'class': 'ScrollView', 'content': 'row'}], 'children': [
        {'name': 'row', 'size': 200, 'components': [{'class': 'LayoutGroup', 'spacing': 50, 'fitsContent': true}], 'children': [)" +
        Btn("a") + "," + Btn("b") + "," + Btn("c") + "]}]}"));
    Frames(3);
    // The row is 3 * 200 + 2 * 50 = 700 wide in a window of 400, so it can travel 3 world units.
    // At 0 its left edge meets the window's at -2, which puts the centres at -1, 1.5 and 4.
    The<ScrollView>("list").SetNormalizedPosition(0);
    EXPECT_NEAR(Named("a").Position().x, -1, 1e-3f);
    EXPECT_NEAR(Named("c").Position().x, 4, 1e-3f);
    Steps();
    Tap({4, 0});
    EXPECT_EQ(Steps(), Lines{}) << "the mask hides it";

    for (const auto& [kind, x] : {std::pair(POINTER_DOWN, 1.5f), {POINTER_MOVE, 0.5f}, {POINTER_UP, 0.5f}}) {
        Point(kind, {x, 0});
        Frames();
    }
    // The press began on "b", but the drag has taken it over, so neither "click" nor "called"
    // appears.
    EXPECT_EQ(Steps(), (Lines{"b down", "b up"}));
    Frames(120);
    // The pointer moved by one unit, yet after two seconds the row has run on through its whole
    // travel of 3 and stopped there: "c" went from 4 to 1.
    EXPECT_NEAR(Named("c").Position().x, 1, 1e-3f);
}

TEST_F(Interface, TextWrapsAtBlanksAndShrinksRatherThanOverflow) {
    StartScene("{'name': 'text', 'components': [{'class': 'Text', 'fontSize': 20, 'lineHeight': 1}]}");
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap;
        Vec2 size;
    };
    Text& text = The<Text>("text");
    // A letter is half an em, so 10 wide at size 20, and a box side of 0 sets no limit. In a width
    // of 55, "aa bb" takes 50 while "cccc d" would take 60, hence three lines. A "<" that opens no
    // tag counts as a letter. Ten digits need 100 where 96 are allowed, and the size drops to a
    // whole 19, giving 95.
    for (const Case& c : {Case{"<b>ab</b> \n<color=#FF0000>cd₹</color>", {0, 0}, false, {30, 40}},
                          Case{"aa bb cccc d", {55, 0}, true, {50, 60}}, Case{"1 < 2", {0, 0}, false, {50, 20}},
                          Case{"0123456789", {96, 0}, false, {95, 19}}}) {
        text.text = c.text;
        text.wrap = c.wrap;
        text.Object().SetSize(c.box);
        EXPECT_LT(Distance(text.Measure(), c.size), 0.01f) << c.text;
    }
}

TEST_F(Interface, AHiddenTextThatIsPreparedOpensWithEveryGlyphMadeAhead) {
    // Shrunk to its box, with an outline and a shadow: three passes at the shrunk size.
    StartScene("{'name': 'Panel', 'active': false, 'children': [{'name': 'text', 'size': [150, 40], 'components': "
               "[{'class': 'Text', 'text': 'Ab 1', 'fontSize': 60, 'outline': 3, 'shadow': [0, -4]}]}]}");
    Frames(1, true);
    // Emptied here and again by the exchange below, so that the requests made by preparing and
    // those made by drawing can be told apart.
    glyphsAsked.clear();
    The<Text>("text").PrepareGlyphs(U"9");
    const auto prepared = std::exchange(glyphsAsked, {});

    Named("Panel").SetActive(true);
    Frames(1, true);
    // Without this the loops below would pass on an empty set.
    ASSERT_FALSE(glyphsAsked.empty());
    for (const auto& drawn : glyphsAsked)
        EXPECT_TRUE(prepared.contains(drawn)) << static_cast<char>(std::get<1>(drawn));
    for (const auto& [face, character, emPixels, outlinePixels] : glyphsAsked) {
        EXPECT_TRUE(prepared.contains({face, U'9', emPixels, outlinePixels})) << "the other characters at each size";
    }
}

}  // namespace

namespace {

/// What the probes noted of the events under test, without the pointer's steps.
Lines Raised() {
    Lines steps = std::exchange(Probe::log, {});
    std::erase_if(steps, [](const std::string& step) {
        return !step.ends_with("changed") && !step.ends_with("ended") && !step.ends_with("chose") &&
               !step.ends_with("switched");
    });
    return steps;
}

// Unlike in Btn, the text in more lands inside the TextField component, so it sets fields of that
// component.
std::string Field(const std::string& name, const std::string& kind, float y, const std::string& more = "") {
    return "{'name': '" + name + "', 'position': [0, " + std::to_string(y) +
           "], 'size': [300, 80], 'components': [{'class': 'Probe'}, {'class': 'TextField', 'contentKind': '" + kind +
           "', 'textComponent': './Value', 'caret': './Value/Caret', 'onValueChanged': {'call': 'Probe.Note', "
           "'argument': 'changed'}, 'onEndEdit': {'call': 'Probe.Note', 'argument': 'ended'}" +
           more +
           "}], 'children': [{'name': 'Value', 'size': [300, 80], 'components': [{'class': 'Text', 'align': 'LEFT'}], "
           "'children': [{'name': 'Caret', 'size': [4, 60], 'components': [{'class': 'Image', 'sprite': "
           "'square'}]}]}]}";
}

TEST_F(Interface, ATextFieldTakesTextOfItsKindOnlyWhileItHasTheFocus) {
    StartScene(OnCanvas(Field("count", "INTEGER", 200) + "," + Field("name", "NAME", -200, ", 'characterLimit': 6")));
    Frames();
    auto& count = The<TextField>("count");
    const auto type = [&](const std::string& text) {
        engine->Post({.kind = TEXT, .text = text});
        Frames();
    };
    const auto key = [&](Key pressed) {
        engine->Post({.kind = KEY_DOWN, .key = pressed});
        engine->Post({.kind = KEY_UP, .key = pressed});
        Frames();
    };
    type("12");
    EXPECT_EQ(count.Value(), "");
    EXPECT_FALSE(Named("Caret").IsActive());

    Tap({0, 2});
    EXPECT_TRUE(count.IsFocused());
    EXPECT_TRUE(Named("Caret").IsActive());
    // A minus counts at the front alone, and the letter and the dot are dropped, which leaves
    // "-125" before the backspace. The whole text is one event and raises one change, the
    // backspace the second.
    type("-1a2.-5");
    key(Key::BACKSPACE);
    EXPECT_EQ(count.Value(), "-12");
    EXPECT_EQ(Raised(), (Lines{"count changed", "count changed"}));
    // The text is 300 wide and aligned left, so -150 is where the caret stands when nothing is
    // typed.
    EXPECT_GT(Named("Caret").LocalPosition().x, -150);

    Tap({0, -2});
    EXPECT_EQ(Raised(), Lines{"count ended"}) << "a press elsewhere ends the edit";
    EXPECT_EQ(TextField::Focused().Get(), &The<TextField>("name"));
    // Dropped characters do not use up the limit: without the dots and the slash "x y_1z9"
    // remains, and its seventh character is cut.
    type("../x y_1z9");
    EXPECT_EQ(The<TextField>("name").Value(), "x y_1z") << "no dots, no slashes, six letters at most";
    key(Key::ENTER);
    EXPECT_EQ(Raised(), (Lines{"name changed", "name ended"}));
    EXPECT_FALSE(TextField::Focused());

    count.SetValueWithoutNotify("7");
    EXPECT_EQ(The<Text>("Value").text, "7");
    EXPECT_EQ(Raised(), Lines{});

    count.contentKind = ContentKind::DECIMAL;
    // The field is emptied first because a minus is taken only at the front. Enter has ended the
    // focus, so it needs a new tap before it accepts text.
    count.SetValueWithoutNotify("");
    Tap({0, 2});
    type("-1.5.2-");
    EXPECT_EQ(count.Value(), "-1.52");
}

TEST_F(Interface, ADropdownListsItsOptionsAndAToggleSwitches) {
    StartScene(OnCanvas(
        R"({'name': 'pick', 'size': [300, 80], 'components': [{'class': 'Probe'}, {'class': 'Dropdown', 'caption': './Caption', 'list': './List', 'item': './Item', 'onValueChanged': {'call': 'Probe.Note', 'argument': 'chose'}}], 'children': [
          {'name': 'Caption', 'components': [{'class': 'Text'}]},
          {'name': 'List', 'position': [0, -200], 'components': [{'class': 'LayoutGroup', 'direction': 'VERTICAL'}]},
          {'name': 'Item', 'active': false, 'size': [300, 80], 'components': [{'class': 'Button'}], 'children': [{'name': 'Label', 'components': [{'class': 'Text'}]}]}]},
        {'name': 'switch', 'position': [0, 300], 'size': 100, 'components': [{'class': 'Probe'}, {'class': 'Toggle', 'graphic': './Tick', 'onValueChanged': {'call': 'Probe.Note', 'argument': 'switched'}}], 'children': [
          {'name': 'Tick', 'components': [{'class': 'Image', 'sprite': 'square'}]}]})"));
    Frames();
    auto& pick = The<Dropdown>("pick");
    pick.AddOptions({"COINS", "DISHES", "LIKES"});
    EXPECT_EQ(The<Text>("Caption").text, "COINS");
    Tap({0, 0});
    ASSERT_TRUE(pick.IsOpen());
    // The options need a frame to be laid out before their places can be tapped. They are found in
    // the list under their own texts.
    Frames();
    Tap(Named("List").Find("LIKES")->WorldRect().Centre());
    EXPECT_EQ(pick.value, 2);
    EXPECT_EQ(The<Text>("Caption").text, "LIKES");
    EXPECT_FALSE(pick.IsOpen());
    Tap({0, 0});
    Tap({5, 5});
    EXPECT_FALSE(pick.IsOpen()) << "a press elsewhere closes the list";
    // With three options, an index of 7 has to come out as the last one.
    pick.SetValueWithoutNotify(7);
    EXPECT_EQ(pick.Chosen(), "LIKES");

    auto& toggle = The<Toggle>("switch");
    EXPECT_FALSE(Named("Tick").IsActive());
    Tap({0, 3});
    EXPECT_TRUE(toggle.isOn && Named("Tick").IsActive());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(Named("Tick").IsActive());
    // One line each for the tap on "LIKES" and the tap on the switch: adding options, opening,
    // closing and the calls without notice raise nothing.
    EXPECT_EQ(Raised(), (Lines{"pick chose", "switch switched"}));
}

// The list hangs by its top edge 36 below the button's centre, 6 below its lower edge at 30, and
// grows downwards with its options of 60 each. There is no probe here, so the tests look at the
// value.
std::string DropdownAt(float y) {
    return R"({'name': 'pick', 'position': [0, )" + std::to_string(y) +
           R"(], 'size': [300, 60], 'components': [{'class': 'Dropdown', 'caption': './Caption', 'list': './List', 'item': './Item'}], 'children': [
          {'name': 'Caption', 'components': [{'class': 'Text'}]},
          {'name': 'List', 'position': [0, -36], 'pivot': [0.5, 1], 'size': [300, 0], 'components': [{'class': 'LayoutGroup', 'direction': 'VERTICAL', 'fitsContent': true}]},
          {'name': 'Item', 'active': false, 'size': [300, 60], 'components': [{'class': 'Button'}], 'children': [{'name': 'Label', 'components': [{'class': 'Text'}]}]}]})";
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> options;
    for (int i = 1; i <= count; ++i) options.push_back(std::to_string(i));
    return options;
}

bool IsOnScreen(const SceneObject& object) {
    // The margin lets a rectangle that lies flush with the screen's edge pass in spite of
    // rounding.
    const Rect view = Screen::View().Grown(1e-3f);
    const Rect rect = object.WorldRect();
    return view.Contains(rect.min) && view.Contains(rect.max);
}

TEST_F(Interface, ADropdownShowsEveryOptionWhereverItLiesAndWhateverTheScreen) {
    struct Case {
        float y;
        Vec2 screen;
    };
    // Five options are 3 units high. Under a button at -4.8 they would reach down to -8.16, past
    // the view's edge at -5.4 or, on 1024x768, at -7.2. Under one at 4.8 or 0 they fit as they
    // hang.
    for (const Case& c : {Case{-480, {1920, 1080}}, Case{-480, {1024, 768}}, Case{-650, {1024, 768}},
                          Case{-480, {2400, 1080}}, Case{480, {1920, 1080}}, Case{0, {1280, 720}}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.y << " on " << c.screen.x << "x" << c.screen.y);
        StartScene(OnCanvas(DropdownAt(c.y)));
        // The size must be set before the tap, whose world point is turned into pixels by the
        // current view.
        engine->SetScreenSize(c.screen);
        Frames();
        auto& pick = The<Dropdown>("pick");
        pick.AddOptions(Numbered(5));
        Tap(Named("pick").Position());
        Frames();
        ASSERT_TRUE(pick.IsOpen());
        for (const Ref<SceneObject>& option : Named("List").Children()) {
            EXPECT_TRUE(IsOnScreen(*option)) << option->name;
            // Merely pushing the list back into the view would cover the button, so this forces it
            // to open on the other side.
            EXPECT_FALSE(option->WorldRect().Overlaps(Named("pick").WorldRect()))
                << option->name << " hides the button";
        }
        Tap(Named("List").Find("5")->WorldRect().Centre());
        EXPECT_EQ(pick.value, 4);
    }
}

TEST_F(Interface, ADropdownTallerThanTheScreenScrollsByWheelAndKeys) {
    StartScene(OnCanvas(DropdownAt(-480)));
    Frames();
    auto& pick = The<Dropdown>("pick");
    // Thirty options of 60 make 1800, more than the layout's 1080.
    pick.AddOptions(Numbered(30));
    Tap(Named("pick").Position());
    Frames();
    const SceneObject& list = Named("List");
    EXPECT_TRUE(IsOnScreen(*list.Find("1"))) << "it opens at the top";
    EXPECT_FALSE(IsOnScreen(*list.Find("30")));
    engine->Post({.kind = WHEEL, .position = Screen::FromWorld(Vec2(0)), .wheel = -40});
    Frames();
    EXPECT_TRUE(IsOnScreen(*list.Find("30"))) << "the wheel goes no further than the end";
    // From 13 to 30 are 18 options, 1080 high, so the list fills the full height and stops flush
    // with its end.
    EXPECT_TRUE(IsOnScreen(*list.Find("13")));
    // Twelve options are hidden above, so thirty presses also try to go past the top.
    for (int i = 0; i < 30; ++i) {
        engine->Post({.kind = KEY_DOWN, .key = Key::UP});
        engine->Post({.kind = KEY_UP, .key = Key::UP});
        Frames();
    }
    EXPECT_TRUE(IsOnScreen(*list.Find("1")));
    engine->Post({.kind = KEY_DOWN, .key = Key::DOWN});
    engine->Post({.kind = KEY_UP, .key = Key::DOWN});
    Frames();
    EXPECT_FALSE(IsOnScreen(*list.Find("1"))) << "one option down";
    EXPECT_TRUE(IsOnScreen(*list.Find("2")));
    Tap(list.Find("2")->WorldRect().Centre());
    EXPECT_EQ(pick.value, 1);
}

}  // namespace
