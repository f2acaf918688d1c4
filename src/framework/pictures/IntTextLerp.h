#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class Text;

/// Counts a number up or down in a text, on real time.
class IntTextLerp final : public Component {
public:
    /// Seconds a count.
    float speed = 1;
    Curve curve;
    Ref<Text> targetText;
    Ref<Text> targetSimpleText;
    Event afterAnimation;
    std::string frontString;
    std::string backString;
    int starVal = 0;
    int endVal = 0;

    /// The count of a shift's result. It keeps a `targetText` that it has already, and from the fifth
    /// level on it is an occasion for an interstitial. `reanimate` stops the counts that are under way.
    void AnimateText(Ref<Text> text, int fromValue, int toValue, const std::string& frontValue = "",
                     const std::string& backValue = "", bool reanimate = false);
    /// The count of counters, rewards and purchases: always in the given text, and with no advertisement.
    void AnimateSimpleText(Ref<Text> text, int fromValue, int toValue, const std::string& frontValue = "",
                           const std::string& backValue = "", bool reanimate = false);
    /// The same two counts, from `starVal` to `endVal`.
    void JustAnimate() { AnimateText(targetText, starVal, endVal); }
    void JustAnimateSimple() { AnimateSimpleText(targetSimpleText, starVal, endVal); }

    void Describe(Fields& fields) override;

private:
    void Prepare(int from, int to, const std::string& front, const std::string& back, bool reanimate);
    Routine Count(Ref<Text> text, int from, int to, bool offersInterstitial);
    void Write(Text& text, int from, int to, float progress) const;
};
