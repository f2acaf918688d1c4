/*
 * Checks how popups open, close and shield their controls, on popups of a fixture scene. One popup
 * pairs BaseView with an animation of its panel and veil; a plain one animates itself and borrows
 * a shared veil. The tests start a movement, stop partway or let it finish, and read scale, alpha
 * and active state.
 */
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "framework/views/BaseView.h"
#include "framework/views/OneChoice.h"
#include "framework/views/PopUpAnimation.h"
#include "framework/views/PopUpInOutAnimation.h"
#include "support/GameTest.h"

namespace {

class PopupAnimationTest : public GameTest {
protected:
    void SetUp() override {
        game.StartFixture("Views/Popups");
        popup = game.GetEngine().Root().Search("Popup")->GetComponent<BaseView>();
        animation = popup->GetComponent<PopUpInOutAnimation>();
    }

    float PanelScale() const { return animation->popUpObject->LocalScale().x; }
    float VeilAlpha() const { return animation->backgroundBlackImage->color.a; }
    bool IsOpen() const { return popup->Object().IsActive(); }

    Ref<BaseView> popup;
    Ref<PopUpInOutAnimation> animation;
};

TEST_F(PopupAnimationTest, OpensFromNothingAndClosesWhateverTheTimeScale) {
    // At time scale 0 the animation must still finish, so it cannot depend on scaled time. The
    // second round also reopens a popup that has been closed before.
    for (const float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        Time::SetScale(timeScale);
        popup->ShowView();
        EXPECT_LT(PanelScale(), 0.3f);

        game.Wait(0.4f);
        EXPECT_NEAR(PanelScale(), 1, 0.001f);
        EXPECT_EQ(VeilAlpha(), 1);
        EXPECT_FALSE(animation->isAnimating);

        game.Tap("Close");
        // The tap only starts the closing animation; the popup stays active until that has ended.
        EXPECT_TRUE(IsOpen());
        game.Wait(0.3f);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(VeilAlpha(), 0);
    }
}

TEST_F(PopupAnimationTest, ItsControlsAnswerOnlyOnceItHasComeToRest) {
    popup->ShowView();
    game.Frames(3);
    EXPECT_FALSE(game.CanTap("Close"));
    // The tap lands while the popup is still opening. The half second after it would be enough to
    // close the popup, had the tap counted.
    game.Tap(game.Find("Close"));
    game.Wait(0.5f);
    EXPECT_TRUE(IsOpen());

    game.Tap("Close");
    game.Frames(3);
    EXPECT_FALSE(game.CanTap("Close"));
    game.Wait(0.5f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupAnimationTest, OnlyTheNewestFollowUpOfAShownPopupRuns) {
    std::string ran;
    // The popup is not shown yet, so there is nothing to animate out and the follow-up is dropped,
    // not kept for later.
    animation->AnimateOut([&] { ran += "hidden "; }, false);
    popup->ShowView();
    animation->AnimateOut([&] { ran += "interrupted "; }, false);
    // Hiding the popup outright cancels the animation together with its follow-up.
    popup->HideView();
    EXPECT_FALSE(animation->isAnimating);

    popup->ShowView();
    animation->AnimateOut([&] { ran += "first "; }, false);
    game.Frames(3);
    // Called while the first closing is under way, this replaces its follow-up. The exact text
    // compared below would reveal any of the other three having run.
    animation->AnimateOut([&] { ran += "second"; }, true);
    game.Wait(1);

    EXPECT_EQ(ran, "second");
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupAnimationTest, CanLeaveTheVeilAlone) {
    animation->ignorBlackBG = true;
    // A value of 0.5 lies between the 0 and 1 that the veil otherwise ends at, so any change by
    // the animation would be noticed.
    animation->backgroundBlackImage->color.a = 0.5f;
    popup->ShowView();
    game.Wait(0.4f);

    EXPECT_NEAR(PanelScale(), 1, 0.001f);
    EXPECT_EQ(VeilAlpha(), 0.5f);
}

TEST_F(PopupAnimationTest, AChoiceIsMadeOncePerShowing) {
    OneChoice choice;
    popup->ShowView();
    EXPECT_TRUE(choice.Make(*popup));
    popup->ClosePopup();
    game.Frames(5);
    // Five frames after ClosePopup the same showing is still on its way out, so a second choice is
    // refused. The next showing allows one again without the choice being reset by hand.
    EXPECT_FALSE(choice.Make(*popup));

    game.Wait(1);
    popup->ShowView();
    EXPECT_TRUE(choice.Make(*popup));
}

TEST_F(PopupAnimationTest, APlainPopupBringsTheSharedVeilInAndOut) {
    const Ref<SceneObject> plain = game.GetEngine().Root().Search("Plain Popup");
    EXPECT_FALSE(game.IsVisible("Shared Veil"));

    // Activating the object is all it takes: the popup grows and brings in the veil without a call
    // to ShowView.
    plain->SetActive(true);
    game.Wait(0.5f);
    EXPECT_EQ(plain->LocalScale().x, 1);
    EXPECT_TRUE(game.IsVisible("Shared Veil"));
    EXPECT_GT(PopUpBlackBGAnimation::Instance->myImage->color.a, 0.9f);

    plain->GetComponent<PopUpAnimation>()->OnClose();
    game.Wait(0.5f);
    EXPECT_EQ(plain->LocalScale().x, 0);
    EXPECT_FALSE(PopUpBlackBGAnimation::Instance->Object().IsActive());
}

}  // namespace
