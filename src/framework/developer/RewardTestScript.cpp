/*
 * Polls four keys each frame and hands its own fields to the reward view. The keys form one chain,
 * so of several pressed in the same frame only the first acts, in the order T, Y, U, I.
 */
#include "framework/developer/RewardTestScript.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "framework/popups/RewardFeedbackView.h"

REGISTER_COMPONENTS(RewardTestScript);

void RewardTestScript::Describe(Fields& fields) {
    REQUIRED_FIELDS(rewardFeedbackView);
    FIELDS(targetSprte, fromToTo, text);
}

void RewardTestScript::Update() {
    // The cast cuts off the fraction: 2.9 counts from 2.
    const int from = static_cast<int>(fromToTo.x);
    const int to = static_cast<int>(fromToTo.y);
    if (Input::KeyWentDown(Key::T)) {
        rewardFeedbackView->AnimateInWithCount(targetSprte, from, to, RewardFeedbackView::COINS);
    } else if (Input::KeyWentDown(Key::Y)) {
        rewardFeedbackView->AnimateInWithCount(targetSprte, from, to, RewardFeedbackView::GEMS);
    } else if (Input::KeyWentDown(Key::U)) {
        rewardFeedbackView->AnimateInWithName(targetSprte, text);
    } else if (Input::KeyWentDown(Key::I)) {
        rewardFeedbackView->AnimateOut();
    }
}
