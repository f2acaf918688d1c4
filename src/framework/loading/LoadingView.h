#pragma once

#include <string>
#include <vector>

#include "framework/views/BaseView.h"

class Image;
class Text;

/// A loading screen with a bar, a tip and a picture of the current restaurant's food.
class LoadingView final : public BaseView {
public:
    Ref<Image> imageFill;
    Ref<Image> foodImage;
    Ref<Text> loadingTextNumber;
    Ref<Text> tipText;
    std::vector<std::string> tips;
    /// Other views stop the bar through this.
    RoutineHandle barRoutine;

    /// Runs the bar to three quarters, where it rests.
    void StartLoadInAnimation();
    /// Fills the bar over `time` seconds, raises `onLoadingFinished` and hides.
    void StopLoadOutAnimation(float time);
    std::string GetRandomTipText() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void ShowFood();
    Routine RunBar(float seconds, float from, float to);
    Routine CompleteBar(float seconds);
};
