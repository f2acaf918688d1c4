#include "driver/PreparedPlayer.h"
#include "driver/TutorialFollower.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/TapArea.h"
#include "play/kitchen/CookingTool.h"
#include "play/shift/GamePlayManager.h"
#include "support/GameTest.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/overlay/TutorialOverlayView.h"
#include "tutorials/overlay/TutorialView.h"

namespace {

using Play = std::function<void(Driver&)>;

struct Lesson {
    std::string name;
    /// Plays up to the tutorial's real trigger.
    Play reach;
    /// Checks what its replayed taps have done.
    Play check;
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

Play OnMap(PreparedPlayer player) {
    return [player](Driver& game) {
        player.Launch(game);
        game.WaitFor("Play");
        game.Tap("Play");
    };
}

Play InShift(PreparedPlayer player) {
    return [player](Driver& game) { player.EnterShift(game); };
}

void BurnAPuri(Driver& game) {
    PreparedPlayer{.level = 1, .shiftsWon = 1}.EnterShift(game);
    game.Tap("Puri Slot");
}

void StartsAShift(Driver& game) {
    game.WaitUntil([] { return GamePlayManager::instance; });
}

Play Serves(int dishes) {
    return [dishes](Driver&) {
        EXPECT_EQ(GamePlayManager::instance->dishServed, dishes);
        EXPECT_EQ(GamePlayManager::instance->numberOfFoodBurn, 0);
    };
}

void EmptiesTheFryer(Driver&) {
    EXPECT_TRUE(TutorialManager::instance->currentCookingTool->IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

const Lesson LESSONS[] = {
    {"FirstTime", OnMap({.level = 1}), StartsAShift},
    {"PlainPuriTutorial", InShift({.level = 1}), Serves(2)},
    {"TutorialEight", BurnAPuri, EmptiesTheFryer},
};

/// Whether a press in the middle of the spot would reach a control of the game, were the overlay not there.
bool LiesOnAControl(Driver& game, const SceneObject& spot) {
    SceneObject& view = TutorialManager::instance->tutorialView->Object();
    const Vec2 middle = Screen::FromWorld(spot.Position());
    view.SetActive(false);
    const Ref<SceneObject> beneath = game.GetEngine().TargetAt(middle);
    view.SetActive(true);
    // A popup's veil takes taps too, but fills the screen.
    return beneath && beneath->GetComponent<TapArea>()->WorldRect().Size().x < Screen::View().Size().x / 2;
}

void CheckLayout(Driver& game, const Step& step) {
    SCOPED_TRACE(step.name);
    const TutorialView& view = *TutorialManager::instance->tutorialView;
    const TutorialOverlayView& overlay = *view.overlay;
    const Rect screen = Screen::View().Grown(0.01f);
    EXPECT_TRUE(!step.HasSpot() || LiesOnAControl(game, *view.spotLight)) << "the hot spot is beside its control";

    for (const auto& part : {overlay.messageBox, overlay.handGesture, overlay.arrowNotifiation}) {
        const Rect rect = part->WorldRect();
        EXPECT_TRUE(!part->IsActive() || (screen.Contains(rect.min) && screen.Contains(rect.max)))
            << part->name << " is cut off";
    }
    for (const auto& light : {view.spotLight, view.highLightObject, view.specialConstraintHighLight}) {
        if (!light->IsActive()) continue;
        EXPECT_TRUE(screen.Contains(light->Position())) << light->name << " is off the screen";
        EXPECT_FALSE(overlay.messageBox->IsActive() && overlay.messageBox->WorldRect().Overlaps(light->WorldRect()))
            << "the message covers " << light->name;
    }
}

class EveryTutorialTest : public testing::TestWithParam<Lesson> {
protected:
    static void PlayThrough(Pace pace, Vec2 window) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const Lesson& lesson = GetParam();
        TestGame game({.window = window});
        lesson.reach(game);
        game.WaitUntil(TutorialManager::IsRunning);
        ASSERT_EQ(TutorialManager::instance->currentTutorial->ClassName(), lesson.name);

        FollowTutorial(game, pace, [&](const Step& step) { CheckLayout(game, step); });
        EXPECT_EQ(game.StoredInt(lesson.name), 1);
        lesson.check(game);
    }
};

TEST_P(EveryTutorialTest, EndsUnderTheFastestTaps) { PlayThrough(Pace::FAST, {1920, 1080}); }

TEST_P(EveryTutorialTest, WaitsForASlowPlayerAndFitsEveryScreen) {
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1024, 768)}) PlayThrough(Pace::SLOW, window);
}

INSTANTIATE_TEST_SUITE_P(, EveryTutorialTest, testing::ValuesIn(LESSONS), testing::PrintToStringParamName());

}  // namespace
