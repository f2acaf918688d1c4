/*
 * Drives the level editor as a developer would, with taps and keys, and compares what it shows,
 * says and writes. The fixture copies the shipped shift files into the test's data folder and
 * points the editor there, so a test may break or overwrite them. Its helpers build control paths
 * from the member screen, which a test changes when it moves to the other editor screen. A refusal
 * stays in a popup until Said reads and closes it, so tests ask for the message right after the
 * step that caused it. Read goes back to the files to check what was written.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "editor/DynamicEditorHandler.h"
#include "editor/EditorFoodManager.h"
#include "editor/EditorHandler.h"
#include "editor/EditorOrder.h"
#include "editor/EditorOrderHandler.h"
#include "editor/EditorScene.h"
#include "editor/OrderUpdate.h"
#include "editor/ReciepeLoader.h"
#include "editor/ShiftFiles.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Visual.h"
#include "engine/input/TapArea.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/LevelFile.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "platform/files/Installation.h"
#include "play/kitchen/FoodItem.h"
#include "services/packages/AssetsManager.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path LEVELS = fs::path(SOURCE_FOLDER) / "content" / "levels";

/// Whether the rectangle lies within the other, to a thousandth of a unit.
bool IsWithin(const Rect& inner, const Rect& outer) {
    // Rectangles that share an edge can differ by rounding, so the outer one is grown a little
    // first. The sides are parallel to the axes, so two opposite corners inside mean that the
    // whole rectangle is.
    const Rect room = outer.Grown(1e-3f);
    return room.Contains(inner.min) && room.Contains(inner.max);
}

/// What the object draws, or its rectangle where it draws nothing.
Rect Drawn(const SceneObject& object) { return DrawnBounds(object).value_or(object.WorldRect()); }

/// Where a control is seen: its rectangle when it takes presses, shows a picture or a text, or has no parts; else
/// all that its parts cover.
Rect Seen(const SceneObject& control) {
    const std::vector<Ref<SceneObject>> parts = control.Children();
    if (control.GetComponent<TapArea>() || control.GetComponent<Image>() || control.GetComponent<Text>() ||
        parts.empty()) {
        return control.WorldRect();
    }
    // Empty at first, because a zero rectangle would pull the union towards the origin. Parts are
    // measured by the same rule, so a group within a group shrinks to what it shows; inactive
    // parts count for nothing, and if none is active the group's own rectangle stands in.
    std::optional<Rect> covered;
    for (const Ref<SceneObject>& part : parts) {
        if (part->IsActive()) covered = covered ? covered->Joined(Seen(*part)) : Seen(*part);
    }
    return covered.value_or(control.WorldRect());
}

/// A dish's picture lies within its place.
void ExpectWithin(const FoodItem& dish, const SceneObject& place) {
    EXPECT_TRUE(IsWithin(Drawn(dish.Object()), place.WorldRect())) << dish.foodItemName << " in " << place.Path();
}

/// The editor on a copy of the level files.
class Editor : public GameTest {
protected:
    // The files are copied and the folder configured before the scene starts, so the editor comes
    // up on the copy. copy_file throws where a file already stands, so the folder must start out
    // without them.
    void SetUp() override {
        folder = game.DataFolderPath() / "levels";
        fs::create_directories(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(LEVELS)) {
            fs::copy_file(entry.path(), folder / entry.path().filename());
        }
        game.options.configuration["levelFolder"] = folder.string();
        game.StartScene(EDITOR_SCENE);
        game.Frames(2);
    }

    /// The editor again, on the same folders, with its bucket on this machine.
    void RestartWithBucket(const LoopbackServer& server) {
        game.Kill();
        game.options.configuration["bucketLink"] = server.Address() + "/quillmarsh/";
        game.StartScene(EDITOR_SCENE);
        game.Frames(2);
    }

    /// Serves the bucket while the frames pass.
    void Frames(LoopbackServer& server, int count) {
        for (int frame = 0; frame < count; ++frame) {
            server.Serve();
            game.Frames();
        }
    }

    /// Clicks into a field, types over what it holds, and ends the edit with Enter.
    void Type(const std::string& field, const std::string& text) {
        game.Tap(screen + "/" + field);
        // Read before the first key, since each Backspace shortens the value. With an empty text
        // the field ends up empty, which is how tests leave a value missing.
        const auto length = TextField::Focused()->Value().size();
        for (size_t i = 0; i < length; ++i) game.Key(Key::BACKSPACE);
        if (!text.empty()) game.Type(text);
        game.Key(Key::ENTER);
    }

    void Press(const std::string& button) {
        game.Tap(screen + "/" + button);
        game.Frames(2);
    }

    void Choose(const std::string& dropdown, const std::string& option) {
        game.Tap(screen + "/" + dropdown);
        game.Tap(screen + "/" + dropdown + "/" + option);
    }

    // Checks nothing itself, so it serves for shifts that load and shifts that are refused; a
    // refusal waits in the popup for Said.
    void Open(const std::string& shift) {
        Type("Shift", shift);
        Press("Load");
    }

    /// Once the question has sprung in.
    void Answer(const std::string& button) {
        game.Wait(0.5f);
        game.Tap("Save Prompt/" + button);
        game.Frames(2);
    }

    /// Saves the orders over the first shift of level 9 of the old city, with a goal that its rules allow.
    void SaveOverTheNinthLevel() {
        // The cards must hold orders of Pani-Puri-Restaurant, whose shift this is, or the save is
        // refused. The file exists already and is not the one that was loaded, hence the question
        // to answer.
        Type("Shift", "0-8-1");
        Type("Target Value", "40");
        Type("Limit Value", "10");
        Press("Save");
        Answer("Yes");
        EXPECT_EQ(Said(), "Saved 0-8-1");
    }

    /// What the error popup says, which it then closes.
    std::string Said() {
        // An empty text means that no popup is up, so comparing with it checks that a step was
        // accepted. The waits let the popup settle before it is read and be gone before the next
        // call looks for one.
        if (!game.IsVisible("Error Popup")) return "";
        game.Wait(0.5f);
        const std::string message = game.TextOf("Error Popup/Message");
        game.Tap("Error Popup/OK");
        game.Wait(0.5f);
        return message;
    }

    std::string File(const std::string& shift) const { return ReadWholeFile(folder / (shift + ".json")); }

    /// The shift's file as the game reads it.
    LevelConfig& Read(const std::string& shift) {
        // Each call reads the file anew into an object of its own, so a test can hold the shift
        // from before a save beside the one after it. The objects are noted for TearDown to
        // destroy.
        LevelConfig& config = ReadShiftFile(folder / (shift + ".json"));
        read.push_back(&config.Object());
        return config;
    }

    void TearDown() override {
        for (const Ref<SceneObject>& object : read) {
            if (object) object->DestroyNow();
        }
    }

    /// Shows the card, scrolled into view.
    EditorOrder& Card(int index) {
        // The index counts from zero, while messages number the orders from one; at throws for a
        // card that is not there. The frames give the scrolling time to settle, so that the card's
        // buttons can be tapped.
        EditorOrder& card = *EditorOrderHandler::instance->editorOrders.at(index);
        game.Find(screen + "/Cards").GetComponent<ScrollView>()->CentreOn(card.Object());
        game.Frames(30);
        return card;
    }

    /// Puts the dish chooser's entry into the card's place, through the chooser as a developer does.
    void PutDish(EditorOrder& card, int place, int entry) {
        // A tap on a place opens the chooser, and a tap on an entry fills that place: a new dish
        // where it is free, another dish where it is taken. Entries count from zero among the
        // dishes on offer. The frames let the chooser open and close.
        game.Tap(card.buttons[place]->Object());
        game.Frames(20);
        game.Tap(game.Find("Order Update/Entries").Child(entry));
        game.Frames(20);
    }

    fs::path folder;
    // The start of the control paths built by Type, Press, Choose and Card. A button that switches
    // screens does not change it, so a test must set it after the switch, or its taps go to the
    // screen it has left.
    std::string screen = "Level Editor";
    std::vector<Ref<SceneObject>> read;
};

TEST_F(Editor, ALoadAndASaveWithNoEditLeaveTheFileAsItWas) {
    const std::string before = File("0-12-2");
    // Taken before the save and asserted not to hold the shift, so that the later insert shows two
    // things: the save adds this name, and it drops none of the others.
    std::set<std::string> listed = ReadEditedShifts(folder);
    ASSERT_FALSE(listed.contains("0-12-2"));
    Open("0-12-2");
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(game.TextOf(screen + "/Restaurant"), "Vada-Pav-Restaurant") << "the level's own menu";
    EXPECT_EQ(EditorOrderHandler::instance->editorOrders.size(), 12u);
    EXPECT_NE(game.Find(screen + "/Multiplier").GetComponent<Image>()->color, Color{}) << "a DISHES shift pays by it";
    Press("Save");
    EXPECT_EQ(Said(), "Saved 0-12-2");
    EXPECT_EQ(File("0-12-2"), before);
    listed.insert("0-12-2");
    EXPECT_EQ(ReadEditedShifts(folder), listed) << "the shift joins those already saved";
    EXPECT_FALSE(EditorHandler::instance->isLoaded) << "a save leaves the editor fresh";
    EXPECT_TRUE(EditorOrderHandler::instance->editorOrders.empty()) << "no card is left behind";
}

TEST_F(Editor, AShiftChangedByMouseAndKeysIsSavedWhole) {
    Open("0-20-3");
    Choose("Target", "LIKES");
    Type("Target Value", "9");
    Type("Multiplier", "6");
    Choose("Limit", "TIME");
    Type("Limit Value", "150");
    Choose("Special Rule", "NO_BURN");
    Type("Customer Wait", "25");
    // The count before the press is also the new card's index. The card starts empty, and an order
    // without a dish is refused on saving, so it gets one before the save.
    const size_t orders = EditorOrderHandler::instance->editorOrders.size();
    Press("Add Order");
    EditorOrder& added = Card(static_cast<int>(orders));
    PutDish(added, 0, 1);
    Press("Save");
    EXPECT_EQ(Said(), "Saved 0-20-3");

    const LevelConfig& saved = Read("0-20-3");
    EXPECT_EQ(saved.levelTarget, LevelTarget::LIKES);
    EXPECT_EQ(saved.targetValue, 9);
    EXPECT_EQ(saved.mainConstraint, MainConstraint::TIME);
    EXPECT_EQ(saved.constraintValue, 150);
    EXPECT_EQ(saved.specialConstraint, SpecialConstraint::NO_BURN);
    EXPECT_EQ(saved.customerWaitTime, 25);
    ASSERT_EQ(saved.orders.size(), orders + 1);
    EXPECT_EQ(saved.orders.back().orderItems.size(), 1u);
    EXPECT_EQ(saved.totalOrders, static_cast<int>(orders) + 1);
}

TEST_F(Editor, OnlyAShiftOfTheRegionTableIsOpenedOrSaved) {
    Type("Shift", "../x");
    EXPECT_EQ(TextField::Focused(), nullptr);
    EXPECT_EQ(game.TextOf(screen + "/Shift"), "x") << "no dots and no slashes";
    for (const char* name : {"9-9-9", "0-91-1", "x"}) {
        Open(name);
        EXPECT_EQ(Said(), "Level Is Not Available ") << name;
    }
    // The refused load has left the field empty, so a bare press now meets the check for a missing
    // name.
    Press("Load");
    EXPECT_EQ(Said(), "Level File Name Is NOT Available");

    Open("0-3-1");
    Type("Shift", "0-99-1");
    Press("Save");
    EXPECT_EQ(Said(), "Level Is Not Available ");
    EXPECT_TRUE(EditorHandler::instance->isLoaded) << "a refused save keeps the editor as it was";
}

TEST_F(Editor, EveryRefusalNamesItsField) {
    Open("0-7-2");
    struct Case {
        std::string field, typed, said;
    };
    // Three checks can refuse: an empty field, a text that is no number, and a number that the
    // file rules forbid, named there by its key in the file. The field accepts a lone minus sign,
    // so it needs the second.
    for (const Case& c : {Case{"Target Value", "", "Level Confif is Missing"},
                          Case{"Target Value", "-", "Target Value is not a number"},
                          Case{"Target Value", "-1", "targetValue: must not be negative"},
                          Case{"Limit Value", "", "Constraint Value  is Missing"},
                          Case{"Customer Wait", "", "Customer Wait Time  is Missing"},
                          Case{"Next Customer", "-1", "nextCustomerTime: must not be negative"},
                          Case{"Multiplier", "", "Multiplier is Missing"},
                          Case{"Multiplier", "-1", "multiplier: must not be negative"}}) {
        // Put back after the case, so that one field is wrong at a time; a value left broken could
        // be the one named in the next case.
        const std::string kept = game.TextOf(screen + "/" + c.field);
        Type(c.field, c.typed);
        Press("Save");
        EXPECT_EQ(Said(), c.said) << c.field << " " << c.typed;
        Type(c.field, kept);
    }
    Choose("Target", "LIKES");
    Type("Target Value", "3");
    Press("Save");
    EXPECT_THAT(Said(), HasSubstr("levelTarget: no LIKES before level 9")) << "the content build's rules, in its words";
}

TEST_F(Editor, ASaveAsksBeforeReplacingAnotherShiftAndKeepsTheEditorWhenItCannotWrite) {
    const std::string other = File("0-12-3");
    // The cards come from 0-12-2 and the name is changed to 0-12-3, a shift of the same
    // restaurant, so the save is allowed but has to ask.
    Open("0-12-2");
    Type("Shift", "0-12-3");
    Press("Save");
    EXPECT_THAT(game.TextOf("Save Prompt/Question"), HasSubstr("0-12-3"));
    Answer("No");
    EXPECT_EQ(File("0-12-3"), other);

    Press("Save");
    Answer("Yes");
    EXPECT_EQ(Said(), "Saved 0-12-3");
    EXPECT_EQ(Read("0-12-3").orders, Read("0-12-2").orders);

    Open("0-12-2");
    // A folder now stands where the file belongs, so the write fails whatever rights the test runs
    // with. It is put there after the load, which still needs the file.
    fs::remove(folder / "0-12-2.json");
    fs::create_directory(folder / "0-12-2.json");
    Type("Target Value", "11");
    Press("Save");
    EXPECT_THAT(Said(), HasSubstr("Not saved"));
    EXPECT_TRUE(EditorHandler::instance->isLoaded);
    EXPECT_EQ(game.TextOf(screen + "/Target Value"), "11");
}

TEST_F(Editor, AShiftIsSavedOnlyAsAShiftOfTheRestaurantItsOrdersAreOf) {
    const std::string panipuri = File("0-9-3");
    const std::string vadapav = File("0-12-3");
    // Tries a save under the other restaurant's name. The refusal has to come before a question,
    // and both files must keep their text, whichever of them was named.
    const auto refused = [&](const std::string& as, const std::string& said) {
        Type("Shift", as);
        Press("Save");
        EXPECT_FALSE(game.IsVisible("Save Prompt")) << "nothing to ask";
        EXPECT_EQ(Said(), said);
        EXPECT_EQ(File("0-9-3"), panipuri);
        EXPECT_EQ(File("0-12-3"), vadapav);
    };
    // Nothing was chosen or loaded, so the orders are made from the menu that the editor starts
    // with, Pani-Puri-Restaurant.
    Type("Total Orders", "10");
    Press("Generate");
    ASSERT_TRUE(EditorHandler::instance->isGenerated);
    refused("0-12-3",
            "Not saved: the orders are of Pani-Puri-Restaurant, and 0-12-3 is a shift of Vada-Pav-Restaurant");

    Open("0-12-2");
    refused("0-9-3", "Not saved: the orders are of Vada-Pav-Restaurant, and 0-9-3 is a shift of Pani-Puri-Restaurant");
    EXPECT_TRUE(EditorHandler::instance->isLoaded) << "a refused save keeps the editor as it was";

    Press("Dynamic Editor");
    screen = "Dynamic Editor";
    Open("0-12-2");
    refused("0-9-3", "Not saved: the orders are of Vada-Pav-Restaurant, and 0-9-3 is a shift of Pani-Puri-Restaurant");
}

TEST_F(Editor, AFileThatTheEditorCannotShowWholeIsRefusedOnLoadAndLeavesNothingOfTheShiftBefore) {
    struct Case {
        std::string what;
        // A plain function pointer is enough, since the lambdas below capture nothing. Each
        // returns the text to write, so the last can return one that is no shift file.
        std::string (*broken)(LevelConfig& config);
        std::string said;
    };
    for (const Case& c :
         {Case{"an order of 50 dishes",
               [](LevelConfig& config) {
                   std::vector<OrderItem>& items = config.orders.at(3).orderItems;
                   items.resize(50, items.front());
                   return LevelFileText(config);
               },
               "order 4: 50 dishes, and a card holds 3 at most"},
          Case{"more orders than a shift holds",
               [](LevelConfig& config) {
                   config.orders.resize(101, config.orders.front());
                   return LevelFileText(config);
               },
               "orders: 101 of them, and the editor holds 100 at most"},
          Case{"no shift at all", [](LevelConfig&) { return std::string("orders"); }, "0-12-3.json cannot be read"}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from the file that the one before it left. The second therefore has 101
        // orders and still 50 dishes in its fourth, and the message it expects shows that the
        // number of orders is checked first.
        const std::string broken = c.broken(Read("0-12-3"));
        WriteWholeFile(folder / "0-12-3.json", broken);
        // A shift of the same restaurant, whose orders a save under the refused name would otherwise write.
        Open("0-12-2");
        ASSERT_TRUE(EditorHandler::instance->isLoaded);
        Open("0-12-3");
        EXPECT_EQ(Said(), c.said);
        EXPECT_FALSE(EditorHandler::instance->isLoaded);
        EXPECT_TRUE(EditorOrderHandler::instance->editorOrders.empty()) << "as after a reset";
        EXPECT_EQ(game.TextOf(screen + "/Target Value"), "");
        Type("Shift", "0-12-3");
        Press("Save");
        // A question here is a failure already. It is answered with No so that the popup is out of
        // the way and the checks after it, and the next case, still run.
        if (game.IsVisible("Save Prompt")) {
            ADD_FAILURE() << "asks to replace the refused shift with another's orders";
            Answer("No");
        }
        EXPECT_EQ(Said(), "Load a shift or generate one before saving");
        EXPECT_EQ(File("0-12-3"), broken) << "nothing is written";
    }
}

TEST_F(Editor, WhileTheCardsHoldOrdersTheMenuStaysThatOfTheirRestaurant) {
    const auto names = [](const EditorOrder& card) {
        std::vector<std::string> all;
        for (const Ref<FoodItem>& dish : card.foodItems) all.push_back(dish->foodItemName);
        return all;
    };
    struct Case {
        std::string what, shift, ordersOf;
        bool isGenerated;
        std::function<void()> change;
        std::string said;
    };
    const std::string refused = ": Reset before choosing another restaurant";
    for (const Case& c :
         {Case{"generated, then another restaurant", "0-8-1", "Pani-Puri-Restaurant", true,
               [&] { Choose("Restaurant", "Vada-Pav-Restaurant"); },
               "The orders are of Pani-Puri-Restaurant" + refused},
          Case{"loaded, then another restaurant", "0-12-2", "Vada-Pav-Restaurant", false,
               [&] { Choose("Restaurant", "Pani-Puri-Restaurant"); },
               "The orders are of Vada-Pav-Restaurant" + refused},
          Case{"loaded, then another region", "0-12-2", "Vada-Pav-Restaurant", false,
               [&] { Choose("Region", "spice-coast"); }, "The orders are of Vada-Pav-Restaurant" + refused},
          Case{"loaded, then another restaurant on the other screen", "0-12-2", "Vada-Pav-Restaurant", false,
               [&] {
                   // The other screen has a menu of its own, so its choice goes through without a
                   // message and must leave this one as it was. The member screen is switched
                   // along with the buttons and back again for the steps that follow.
                   Press("Dynamic Editor");
                   screen = "Dynamic Editor";
                   Choose("Restaurant", "Gujarati-Restaurant");
                   Press("Level Editor");
                   screen = "Level Editor";
               },
               ""}}) {
        SCOPED_TRACE(c.what);
        if (c.isGenerated) {
            Type("Total Orders", "10");
            Press("Generate");
        } else {
            Open(c.shift);
        }
        ASSERT_EQ(Said(), "");
        c.change();
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(game.TextOf(screen + "/Region"), "old-city");
        EXPECT_EQ(game.TextOf(screen + "/Restaurant"), c.ordersOf);

        EditorOrder& card = Card(0);
        // The first free place on the card, or place 0 when it is full: a card with 2 dishes gives
        // 2 % 3 = 2, a full one 3 % 3 = 0, which replaces a dish.
        PutDish(card, static_cast<int>(card.foodItems.size()) % EditorOrder::MOST_DISHES, 0);
        const std::vector<std::string> shown = names(card);
        if (c.isGenerated) {
            Type("Shift", c.shift);
            Type("Target Value", "40");
            Type("Limit Value", "10");
            Press("Save");
            Answer("Yes");
        } else {
            Press("Save");
        }
        EXPECT_EQ(Said(), "Saved " + c.shift);
        // The file holds foodID and reciepeIndex, not names. Had the card been filled from another
        // restaurant's menu, the same numbers would read back as other dishes, and the names would
        // differ.
        Open(c.shift);
        EXPECT_EQ(names(Card(0)), shown) << "the file names the dishes that the card showed";
        // The load above filled the cards again; without the reset the choice of a restaurant
        // after the loop would be refused.
        Press("Reset");
    }
    Choose("Restaurant", "Pani-Puri-Restaurant");
    EXPECT_EQ(Said(), "") << "after a reset any restaurant may be chosen";
    EXPECT_EQ(EditorFoodManager::instance->restaurant->restaurantName, "Pani-Puri-Restaurant");
}

TEST_F(Editor, GenerationMakesNoMoreOrdersThanAShiftHolds) {
    // 101 is the first number above the limit; the larger ones would take long to build, so the
    // refusal has to come before a card is made.
    for (const char* typed : {"101", "20000", "1000000"}) {
        Type("Total Orders", typed);
        Press("Generate");
        EXPECT_EQ(Said(), "Total Order must not be above 100") << typed;
        EXPECT_TRUE(EditorOrderHandler::instance->editorOrders.empty());
    }
    Choose("Difficulty", "4");
    Type("Total Orders", "100");
    Press("Generate");
    EXPECT_EQ(Said(), "");
    ASSERT_EQ(EditorOrderHandler::instance->editorOrders.size(), 100u);
    Press("Add Order");
    EXPECT_EQ(Said(), "Total Order must not be above 100");
    EXPECT_EQ(EditorOrderHandler::instance->editorOrders.size(), 100u) << "no card beyond them either";
    SaveOverTheNinthLevel();
    EXPECT_EQ(Read("0-8-1").orders.size(), 100u);
}

TEST_F(Editor, ASaveWritesNothingThroughALinkPlantedBesideItsFiles) {
    const fs::path outside = game.DataFolderPath() / "outside.json";
    WriteWholeFile(outside, "mine");
    // The names with .saving added stand beside the two files that a save writes, the shift and
    // the list of edited shifts. Both links lead to a file outside the folder, whose text would
    // change if a save wrote through them.
    const std::vector<fs::path> planted{folder / "0-12-2.json.saving", folder / "edited.txt.saving"};
    for (const fs::path& link : planted) fs::create_symlink(outside, link);
    const std::string before = File("0-12-2");
    Open("0-12-2");
    Press("Save");
    EXPECT_EQ(Said(), "Saved 0-12-2");
    EXPECT_EQ(ReadWholeFile(outside), "mine");
    // symlink_status looks at the entry itself where status would follow a link, so this fails if
    // a link was moved into the shift's place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "0-12-2.json")));
    EXPECT_EQ(File("0-12-2"), before);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / EDITED_LIST)));
    EXPECT_TRUE(ReadEditedShifts(folder).contains("0-12-2"));
    for (const fs::path& link : planted) EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << link.filename();
}

TEST_F(Editor, OrdersAreCheckedAgainstTheLevelsOwnMenu) {
    std::string broken = File("0-2-1");
    const size_t first = broken.find("\"foodID\": ");
    // Eleven characters are the key with its quotes, colon and space, ten in all, and one digit of
    // the number. Food 9 is not on this level's menu, and the first match lies in the first order.
    broken.replace(first, 11, "\"foodID\": 9");
    WriteWholeFile(folder / "0-2-1.json", broken);
    Open("0-2-1");
    EXPECT_EQ(Said(), "order 1: no food 9 with a recipe 0") << "counted as the cards are";
    EXPECT_FALSE(EditorHandler::instance->isLoaded);

    Open("0-12-2");
    EditorOrder& card = Card(0);
    // Place 0 is emptied again and again: the dishes behind it move up, so the loop ends when the
    // card has none.
    while (!card.foodItems.empty()) {
        game.Tap(card.buttons[0]->Object());
        game.Frames(20);
        game.Tap("Order Update/Remove");
        game.Frames(20);
    }
    Press("Save");
    EXPECT_EQ(Said(), "order 1: must hold one to three dishes");
}

TEST_F(Editor, ProbabilitiesAddUpToAHundredAndGenerationMakesOrdersOfOneToThreeDishes) {
    const std::vector<Ref<EditorFoodItem>>& rows = EditorHandler::instance->editorFoodItems;
    const auto shares = [&] {
        std::vector<int> all;
        for (const Ref<EditorFoodItem>& row : rows) all.push_back(row->Probability());
        return all;
    };
    ASSERT_EQ(rows.size(), 6u);
    // 100 over six dishes gives 16 each, and the last takes what is left: 100 - 5 x 16 = 20.
    EXPECT_EQ(shares(), (std::vector<int>{16, 16, 16, 16, 16, 20}));
    // A tap on a selected row drops its dish, and a dropped dish has a share of 0; the two that
    // stay get 50 each.
    for (int i = 2; i < 6; ++i) game.Tap(rows[i]->Object());
    EXPECT_EQ(shares(), (std::vector<int>{50, 50, 0, 0, 0, 0}));
    game.Tap(rows[2]->Object());
    EXPECT_EQ(shares(), (std::vector<int>{25, 25, 50, 0, 0, 0}));
    game.Tap(rows[0]->probability->Object());
    game.Type("90");
    game.Key(Key::ENTER);
    // The first row keeps the 25 it had, and the other two divide the remaining 75 as 37 and 38.
    EXPECT_EQ(shares(), (std::vector<int>{25, 37, 38, 0, 0, 0})) << "capped at what the others leave, and locked";
    game.Tap(rows[1]->probability->Object());
    // Two keys for the two digits of 37. The -5 then counts as 0, and as the first row is locked
    // at 25, the third has to take the whole 75.
    game.Key(Key::BACKSPACE);
    game.Key(Key::BACKSPACE);
    game.Type("-5");
    game.Key(Key::ENTER);
    EXPECT_EQ(shares(), (std::vector<int>{25, 0, 75, 0, 0, 0})) << "never below 0";

    Press("Generate");
    EXPECT_EQ(Said(), "Total Order And Total Item Must Be Entered To Generate Level");
    for (const char* typed : {"0", "-"}) {
        Type("Total Orders", typed);
        Press("Generate");
        EXPECT_EQ(Said(), "Total Order must Greater Than 0 & totla Item Must Be GREATER THAN OR EQUAL TO Total Order");
    }
    Choose("Difficulty", "3");
    Type("Total Orders", "10");
    Press("Generate");
    EXPECT_EQ(Said(), "");
    const std::vector<Ref<EditorOrder>>& cards = EditorOrderHandler::instance->editorOrders;
    ASSERT_EQ(cards.size(), 10u);
    int dishes = 0;
    for (const Ref<EditorOrder>& card : cards) {
        EXPECT_GE(card->foodItems.size(), 1u);
        EXPECT_LE(card->foodItems.size(), 3u);
        dishes += static_cast<int>(card->foodItems.size());
    }
    const int items = std::stoi(game.TextOf(screen + "/Total Items"));
    EXPECT_GE(items, 20);
    EXPECT_LE(items, 23);
    EXPECT_LE(dishes, items);
    EXPECT_TRUE(EditorOrderHandler::instance->generatedItems.empty()) << "no copy is kept for the next generation";
    Press("Generate");
    EXPECT_EQ(Said(), "Click on Reset To Generate Level Order");

    Type("Shift", "0-8-1");
    Type("Target Value", "40");
    Type("Limit Value", "10");
    // Must come before the save, which replaces the file; the object keeps the old values for the
    // comparison below.
    const LevelConfig& before = Read("0-8-1");
    Press("Save");
    Answer("Yes");
    EXPECT_EQ(Said(), "Saved 0-8-1");
    const LevelConfig& saved = Read("0-8-1");
    EXPECT_EQ(saved.orders.size(), 10u);
    EXPECT_EQ(saved.isDynamic, before.isDynamic) << "kept from the shift that it replaces";
    EXPECT_EQ(saved.difficulty, before.difficulty);
}

TEST_F(Editor, AGenerationThatCannotGiveEveryOrderADishChangesNothingAndLeavesNothingForTheNext) {
    // With one order the shares come to 0.16 of a dish, or 0.2 for the last, and both round to 0.
    // With no dish to hand out no order can be filled, so the refusal must come before the cards
    // or the total are touched.
    Type("Total Orders", "1");
    Press("Generate");
    EXPECT_EQ(Said(), "Total Order must Greater Than 0 & totla Item Must Be GREATER THAN OR EQUAL TO Total Order")
        << "one dish at a sixth of the shares rounds to no copy at all";
    EXPECT_TRUE(EditorOrderHandler::instance->editorOrders.empty());
    EXPECT_EQ(game.TextOf(screen + "/Total Items"), "");

    Type("Total Orders", "10");
    Press("Generate");
    EXPECT_EQ(EditorOrderHandler::instance->editorOrders.size(), 10u);
    Press("Reset");
    EXPECT_TRUE(EditorOrderHandler::instance->editorOrders.empty());
    // The reset before this is needed, since the menu is tied to the cards while they hold orders.
    // The dishes of the restaurant left behind are told by Puri in their class names.
    Choose("Restaurant", "Vada-Pav-Restaurant");
    Type("Total Orders", "12");
    Press("Generate");
    ASSERT_EQ(EditorOrderHandler::instance->editorOrders.size(), 12u);
    for (const Ref<EditorOrder>& card : EditorOrderHandler::instance->editorOrders) {
        for (const Ref<FoodItem>& dish : card->foodItems) {
            EXPECT_EQ(dish->ClassName().find("Puri"), std::string::npos) << "nothing of the last restaurant is left";
        }
    }
}

TEST_F(Editor, ALoadAfterAGenerationIsSavedAsTheShiftThatWasLoaded) {
    Type("Total Orders", "10");
    Press("Generate");
    ASSERT_TRUE(EditorHandler::instance->isGenerated);
    const std::string before = File("0-12-2");
    // Loaded with no reset in between, so the load itself has to drop the generated cards and the
    // mark isGenerated.
    Open("0-12-2");
    EXPECT_FALSE(EditorHandler::instance->isGenerated);
    Press("Save");
    EXPECT_EQ(Said(), "Saved 0-12-2");
    EXPECT_EQ(File("0-12-2"), before);
}

TEST_F(Editor, TheDynamicEditorSavesTheFieldsAndKeepsTheOrders) {
    Press("Dynamic Editor");
    screen = "Dynamic Editor";
    const std::vector<Order> orders = Read("0-12-2").orders;
    // With no name typed the save stops at the name; after the load it gets as far as the field
    // left empty.
    Press("Save");
    EXPECT_EQ(Said(), "Level File Name Is NOT Available");
    Open("0-12-2");
    Type("Customer Wait", "");
    Press("Save");
    EXPECT_EQ(Said(), "Customer Wait Time  is Missing");
    Type("Customer Wait", "21.5");
    Type("First Customer", "2");
    Press("Save");
    EXPECT_EQ(Said(), "Saved 0-12-2");
    const LevelConfig& saved = Read("0-12-2");
    EXPECT_EQ(saved.customerWaitTime, 21.5f);
    EXPECT_EQ(saved.firstCustomerSpawnTime, 2);
    EXPECT_EQ(saved.orders, orders);
    EXPECT_EQ(game.TextOf(screen + "/Customer Wait"), "") << "a save leaves the editor fresh";
    EXPECT_TRUE(DynamicReciepeLoader::instance->recipeContent->ChildCount() > 0);
}

TEST_F(Editor, TheDynamicEditorSelectsEveryFoodAndDropsAFoodWithItsOwnField) {
    Press("Dynamic Editor");
    DynamicEditorHandler& handler = *DynamicEditorHandler::instance;
    const std::vector<Ref<EditorFoodItem>> rows = handler.editorFoodItems;
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(handler.foodItems.size(), rows.size());
    ASSERT_EQ(handler.probabilities.size(), rows.size());
    // foodItems and probabilities are two lists that belong together by index: the dish at i has
    // its field at i. Removing from one alone would leave them out of step.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(handler.foodItems[i], rows[i]->item);
        EXPECT_EQ(handler.probabilities[i], rows[i]->probability);
    }

    const Ref<EditorFoodItem> last = rows.back();
    handler.RemoveFromList(*last->item);
    ASSERT_EQ(handler.foodItems.size(), rows.size() - 1);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(handler.foodItems[i], rows[i]->item);
        EXPECT_EQ(handler.probabilities[i], rows[i]->probability) << "the field leaves with its own dish";
    }
    handler.RemoveFromList(*last->item);
    EXPECT_EQ(handler.probabilities.size(), rows.size() - 1) << "a dish that is not selected changes nothing";
}

TEST_F(Editor, ADownloadedRestaurantsMenuAndShiftsAreEditedAsAShippedOnes) {
    Choose("Region", "night-market");
    EXPECT_EQ(game.TextOf(screen + "/Restaurant"), "Burger-Restaurant");
    // The package arrives over several frames, so the rows are not there right after the choice.
    game.WaitUntil([] { return !EditorHandler::instance->editorFoodItems.empty(); });
    EXPECT_EQ(Said(), "");
    const std::vector<Ref<EditorFoodItem>>& rows = EditorHandler::instance->editorFoodItems;
    // A row stands for a recipe, not for a food, so a food with three recipes counts three times.
    int recipes = 0;
    for (const Ref<FoodItem>& food : EditorFoodManager::instance->foodItems) recipes += std::ssize(food->recipes);
    EXPECT_EQ(std::ssize(rows), recipes) << "every recipe of the package's foods";
    for (const Ref<EditorFoodItem>& row : rows) {
        EXPECT_EQ(row->item->Object().Parent(), row->foodPos.Get());
        EXPECT_TRUE(row->item->spriteRenderer->sprite) << row->item->foodItemName;
    }
    EXPECT_TRUE(fs::exists(game.DataFolderPath() / "AssetData" / "burgers.zip")) << "kept for the next launch";

    const size_t orders = Read("2-5-1").orders.size();
    Open("2-5-1");
    EXPECT_EQ(Said(), "");
    ASSERT_EQ(EditorOrderHandler::instance->editorOrders.size(), orders);
    EditorOrder& card = Card(0);
    ASSERT_EQ(card.foodItems.size(), 1u);
    EXPECT_NE(card.costTotalText->text, "0-0-0") << "priced from the package's upgrades";
    // The order held one dish, asserted above, so place 1 is the next free one and the saved order
    // has 2.
    PutDish(card, 1, 0);
    Press("Save");
    EXPECT_EQ(Said(), "Saved 2-5-1");
    EXPECT_EQ(Read("2-5-1").orders.at(0).orderItems.size(), 2u);

    // A shift of another downloaded restaurant, by its name alone.
    Open("0-61-1");
    EXPECT_EQ(Said(), "") << "the ice-cream parlour";
    // Open can return before this package is in; the orders are counted once isLoaded is set.
    game.WaitUntil([] { return EditorHandler::instance->isLoaded; });
    EXPECT_EQ(game.TextOf(screen + "/Restaurant"), "Ice-Cream-Restaurant");
    EXPECT_EQ(EditorOrderHandler::instance->editorOrders.size(), Read("0-61-1").orders.size());
}

TEST_F(Editor, APackageThatCannotBeHadIsSaidInOneLineAndTheEditorGoesOn) {
    LoopbackServer bucket;
    struct Case {
        std::string what, reply;
    };
    for (const Case& c : {Case{"an empty bucket", LoopbackServer::Reply("<ListVersionsResult/>")},
                          Case{"no connection", LoopbackServer::Reply("", 503)}}) {
        SCOPED_TRACE(c.what);
        bucket.answer = [&](const LoopbackServer::Request&) { return c.reply; };
        RestartWithBucket(bucket);
        Choose("Region", "night-market");
        Frames(bucket, 60);
        EXPECT_EQ(Said(), "Burger-Restaurant cannot be opened: no package of it is stored, and none could be "
                          "downloaded");
        EXPECT_TRUE(EditorHandler::instance->editorFoodItems.empty());
        Open("2-5-1");
        Frames(bucket, 60);
        EXPECT_THAT(Said(), HasSubstr("Burger-Restaurant cannot be opened"));
        EXPECT_FALSE(EditorHandler::instance->isLoaded);

        Open("0-12-2");
        EXPECT_EQ(Said(), "");
        EXPECT_TRUE(EditorHandler::instance->isLoaded) << "a shipped restaurant opens as ever";
    }

    // A package kept from an earlier launch serves without a connection.
    fs::create_directories(game.DataFolderPath() / "AssetData");
    // The package is stored under the name that a download is kept by, burgers.zip, while the
    // installation has it without the ending.
    fs::copy_file(InstallationFolder() / "packages" / "burgers", game.DataFolderPath() / "AssetData" / "burgers.zip");
    RestartWithBucket(bucket);
    Open("2-5-1");
    Frames(bucket, 60);
    EXPECT_EQ(Said(), "");
    EXPECT_TRUE(EditorHandler::instance->isLoaded);
    EXPECT_FALSE(EditorHandler::instance->editorFoodItems.empty());
}

TEST_F(Editor, AtEveryWindowSizeEveryDropdownShowsEveryOptionAndNothingOverlaps) {
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        game.Kill();
        game.options.window = window;
        game.StartScene(EDITOR_SCENE);
        game.Frames(2);
        for (const std::string& shown : {std::string("Level Editor"), std::string("Dynamic Editor")}) {
            if (shown == "Dynamic Editor") Press("Dynamic Editor");
            // From here to the end of the loop body this hides the member of the same name. Press
            // above still used the member, which is Level Editor at that point, the screen where
            // the button is.
            SceneObject& screen = game.Find(shown);
            for (const Ref<Dropdown>& dropdown : screen.GetComponentsInChildren<Dropdown>()) {
                game.Tap(dropdown->Object());
                game.Frames();
                ASSERT_TRUE(dropdown->IsOpen()) << dropdown->Object().name;
                for (const Ref<SceneObject>& option : dropdown->list->Children()) {
                    EXPECT_TRUE(IsWithin(option->WorldRect(), Screen::View()))
                        << dropdown->Object().name << " " << option->name;
                }
                // Closed again, as an open list could cover controls that are tapped next.
                game.Tap(dropdown->Object());
                game.Frames();
            }

            // The controls: the top row, the menu's dropdowns, the lines of fields and the orders' heading.
            std::vector<Ref<SceneObject>> controls;
            const auto addParts = [&](const SceneObject& group) {
                for (const Ref<SceneObject>& control : group.Children()) {
                    if (control->name != "Back" && control->name != "Menu" && control->name != "Cards") {
                        controls.push_back(control);
                    }
                }
            };
            for (const char* group : {"Top", "Menu Column", "Orders"}) {
                // A group that this screen lacks is passed over; Fields, by contrast, has to exist
                // on both screens, since its result is used unchecked.
                if (const Ref<SceneObject> found = screen.Find(group)) addParts(*found);
            }
            for (const Ref<SceneObject>& line : screen.Find("Fields")->Children()) addParts(*line);
            for (size_t i = 0; i < controls.size(); ++i) {
                EXPECT_TRUE(IsWithin(Seen(*controls[i]), Screen::View())) << controls[i]->Path();
                // Starting at i + 1 compares a pair once and no control with itself. Seen is used
                // in place of the plain rectangle, because a group that only arranges its parts
                // may reach over its neighbours without showing anything there.
                for (size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(Seen(*controls[i]).Overlaps(Seen(*controls[j])))
                        << controls[i]->Path() << " and " << controls[j]->Path();
                }
            }
        }
        // The inner variable is gone, so this is the member again. The last round ended on the
        // Dynamic Editor, and the way back is a button of that screen.
        screen = "Dynamic Editor";
        Press("Level Editor");
        screen = "Level Editor";
        Choose("Difficulty", "5");
        EXPECT_EQ(game.TextOf(screen + "/Difficulty"), "5");
    }
}

TEST_F(Editor, DishPicturesStayInTheirPlacesAndTheChooserNamesThem) {
    Open("1-5-1");
    for (const Ref<EditorFoodItem>& row : EditorHandler::instance->editorFoodItems)
        ExpectWithin(*row->item, *row->foodPos);
    for (const Ref<EditorOrder>& card : EditorOrderHandler::instance->editorOrders) {
        for (size_t i = 0; i < card->foodItems.size(); ++i)
            ExpectWithin(*card->foodItems[i], card->buttons[i]->Object());
    }
    game.Tap(Card(0).buttons[2]->Object());
    game.Frames(20);
    std::set<std::string> names;
    for (const Ref<SceneObject>& shown : game.Find("Order Update/Entries").Children()) {
        const UpdateOrderFoodItem& entry = *shown->GetComponent<UpdateOrderFoodItem>();
        ExpectWithin(*entry.item, *entry.foodPos);
        EXPECT_TRUE(game.Shows(entry.item->foodItemName));
        names.insert(entry.item->foodItemName);
    }
    // A set drops equal names, so it is as large as the list only if no two entries share one.
    EXPECT_EQ(names.size(), game.Find("Order Update/Entries").ChildCount()) << "every entry by a name of its own";
}

TEST_F(Editor, AShiftOrdersAndOffersOnlyWhatItsLevelHasOpenAndMessagesNumberOrdersAsTheCards) {
    Choose("Region", "spice-coast");
    const std::vector<Ref<EditorFoodItem>>& rows = EditorHandler::instance->editorFoodItems;
    ASSERT_EQ(rows.size(), 9u);
    using Names = std::set<std::string>;
    const Names first{"Biryani", "Biryani Chicken", "Beer"};
    struct Case {
        std::string shift;
        Names open;
        std::string note;
    };
    // The levels go up and then back to the first shift, so dishes opened by a later level must be
    // closed again.
    for (const Case& c :
         {Case{"1-5-1", first, "Eggs opens at level 6"},
          Case{"1-9-1", {"Biryani", "Biryani Chicken", "Biryani Eggs", "Beer"}, "Raita opens at level 10"},
          Case{"1-15-1",
               {"Biryani", "Biryani Chicken", "Biryani Eggs", "Biryani Raita", "Biryani Chicken Raita",
                "Biryani Eggs Raita", "Beer", "Kebab"},
               "GulabJamun opens at level 21"},
          Case{"1-5-1", first, "Kebab opens at level 14"}}) {
        Type("Shift", c.shift);
        for (const Ref<EditorFoodItem>& row : rows) {
            // Tries to select what is not selected; a row that is already on would be switched off
            // by the tap. The menu scrolls, so the row is brought into view first.
            if (row->IsSelected()) continue;
            game.Find(screen + "/Menu").GetComponent<ScrollView>()->CentreOn(row->Object());
            game.Frames(30);
            game.Tap(row->Object());
        }
        Names selected;
        int sum = 0;
        for (const Ref<EditorFoodItem>& row : rows) {
            if (!row->IsSelected()) continue;
            selected.insert(row->item->foodItemName);
            sum += row->Probability();
        }
        EXPECT_EQ(selected, c.open) << c.shift << ": a tap selects no dish that is not open";
        EXPECT_EQ(sum, 100) << c.shift;
        EXPECT_TRUE(game.Shows(c.note)) << c.shift;
    }
    const auto isOpen = [&](const FoodItem& dish) { return first.contains(dish.foodItemName); };

    // The last case left 1-5-1 in the shift field, so generation has its three open dishes to draw
    // from.
    Type("Total Orders", "10");
    Press("Generate");
    EXPECT_EQ(Said(), "");
    ASSERT_EQ(EditorOrderHandler::instance->editorOrders.size(), 10u);
    for (const Ref<EditorOrder>& card : EditorOrderHandler::instance->editorOrders) {
        for (const Ref<FoodItem>& dish : card->foodItems) EXPECT_TRUE(isOpen(*dish)) << dish->foodItemName;
    }
    PutDish(Card(0), 2, 0);
    game.Tap(Card(1).buttons[2]->Object());
    game.Frames(20);
    const std::vector<Ref<SceneObject>> offered = game.Find("Order Update/Entries").Children();
    EXPECT_EQ(offered.size(), first.size());
    for (const Ref<SceneObject>& entry : offered) {
        EXPECT_TRUE(isOpen(*entry->GetComponent<UpdateOrderFoodItem>()->item)) << "the chooser offers what is open";
    }
    game.Tap("Order Update/Cancel");
    game.Frames(20);
    Type("Target Value", "40");
    Type("Limit Value", "10");
    Press("Save");
    Answer("Yes");
    EXPECT_EQ(Said(), "Saved 1-5-1");
    for (const Ref<EditorFoodItem>& row : rows) {
        EXPECT_TRUE(row->IsSelected()) << row->item->foodItemName << ": a fresh editor names no shift";
    }

    // A file that orders a dish before its level is refused on saving, by the number on its card.
    std::string file = ReadWholeFile(LEVELS / "1-5-1.json");
    const size_t last = file.rfind("\"reciepeIndex\": ");
    // Seventeen characters are the key with its quotes, colon and space, sixteen in all, and one
    // digit. The last match lies in the last order, and recipe 2 of that food is Biryani Eggs, as
    // asserted below.
    file.replace(last, 17, "\"reciepeIndex\": 2");
    WriteWholeFile(folder / "1-5-1.json", file);
    Open("1-5-1");
    ASSERT_EQ(EditorOrderHandler::instance->editorOrders.size(), 11u);
    const Ref<EditorOrder> card = EditorOrderHandler::instance->editorOrders.back();
    ASSERT_EQ(card->foodItems.size(), 1u);
    ASSERT_EQ(card->foodItems[0]->foodItemName, "Biryani Eggs");
    Press("Save");
    EXPECT_EQ(Said(), "order " + card->orderNo->text + ": Eggs opens at level 6");
}

TEST_F(Editor, TypedValuesStayAndAGeneratedPaceIsSavedAsADeveloperWouldTypeIt) {
    const Ref<EditorFoodItem> row = EditorHandler::instance->editorFoodItems.front();
    game.Tap(row->probability->Object());
    for (size_t i = 0; i < TextField::Focused()->Value().size(); ++i) game.Key(Key::BACKSPACE);
    game.Type("40");
    game.Key(Key::ENTER);
    // The other five hold 4 x 16 + 20 = 84, so no more than 100 - 84 = 16 is left for this row.
    EXPECT_EQ(row->Probability(), 16);
    EXPECT_TRUE(game.Shows("at most 16: others hold 84")) << "the row says why it keeps less";

    // Two fields are filled before the generation and must keep their values; Next Customer and
    // Time Variation stay empty for the generation to fill.
    Type("First Customer", "4");
    Type("Customer Wait", "31");
    Type("Total Orders", "10");
    Press("Generate");
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(game.TextOf(screen + "/First Customer"), "4");
    EXPECT_EQ(game.TextOf(screen + "/Customer Wait"), "31");
    EXPECT_EQ(game.TextOf(screen + "/Next Customer"), "5") << "an empty field gets the difficulty's pace";
    const std::string variation = game.TextOf(screen + "/Time Variation");
    EXPECT_THAT(variation, testing::MatchesRegex(R"(0\.[0-9][0-9]?)"));

    SaveOverTheNinthLevel();
    const LevelConfig& saved = Read("0-8-1");
    EXPECT_EQ(saved.firstCustomerSpawnTime, 4);
    EXPECT_EQ(saved.customerWaitTime, 31);
    EXPECT_EQ(saved.timeVariation, std::stof(variation));
    // The text is compared too, because a float written out in full has a tail: 0.15 held as a
    // float is nearly 0.150000006. Equal numbers alone would not show that.
    EXPECT_THAT(File("0-8-1"), HasSubstr("\"timeVariation\": " + variation + ","));
}

}  // namespace
