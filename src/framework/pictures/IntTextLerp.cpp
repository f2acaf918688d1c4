/*
 * Both public entry points store the range and the strings through `Prepare` and then start one
 * `Count` routine, which rewrites the text at each step. The event fires after the final number is
 * written. Range and target belong to each routine, while the front and back strings are shared
 * members.
 */
#include "framework/pictures/IntTextLerp.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "services/ads/AdsControl.h"

REGISTER_COMPONENTS(IntTextLerp);

namespace {

constexpr int FIRST_LEVEL_INDEX_WITH_ADS = 4;

void OfferInterstitial() {
    if (LevelManager::instance->levelIndex >= FIRST_LEVEL_INDEX_WITH_ADS) AdsControl::instance->ShowAdsInter();
}

}  // namespace

void IntTextLerp::Describe(Fields& fields) {
    FIELDS(speed, curve, targetText, targetSimpleText, afterAnimation, frontString, backString, starVal, endVal);
    OPERATION(JustAnimate);
    OPERATION(JustAnimateSimple);
}

void IntTextLerp::AnimateText(Ref<Text> text, int fromValue, int toValue, const std::string& frontValue,
                              const std::string& backValue, bool reanimate) {
    if (!targetText) targetText = text;
    // Has to come before the new routine starts: with `reanimate` it stops all routines, the new
    // one included if that were already running.
    Prepare(fromValue, toValue, frontValue, backValue, reanimate);
    StartRoutine(Count(targetText, fromValue, toValue, true));
}

void IntTextLerp::AnimateSimpleText(Ref<Text> text, int fromValue, int toValue, const std::string& frontValue,
                                    const std::string& backValue, bool reanimate) {
    targetSimpleText = text;
    Prepare(fromValue, toValue, frontValue, backValue, reanimate);
    StartRoutine(Count(text, fromValue, toValue, false));
}

void IntTextLerp::Prepare(int from, int to, const std::string& front, const std::string& back, bool reanimate) {
    starVal = from;
    endVal = to;
    frontString = front;
    backString = back;
    if (reanimate) StopAllRoutines();
}

Routine IntTextLerp::Count(Ref<Text> text, int from, int to, bool offersInterstitial) {
    // Capturing by reference holds up across the wait, because a coroutine keeps its parameters in
    // its own frame.
    const auto step = [&](float progress) {
        Write(*text, from, to, progress);
        if (offersInterstitial) OfferInterstitial();
    };
    co_await Progress(speed, step, Clock::REAL);
    Write(*text, from, to, curve.EndTime());
    afterAnimation.Invoke();
}

void IntTextLerp::Write(Text& text, int from, int to, float progress) const {
    // From 10 to 20, a curve value of 0.25 gives 12.5, which is shown as 12.
    const long number = std::lrint(Lerp<double>(from, to, curve.Evaluate(progress)));  // Halves go to the even one.
    text.text = frontString + std::to_string(number) + backString;
}
