#pragma once

#include <string>

#include "framework/time/Countdown.h"
#include "framework/views/BaseView.h"

class Image;
class Text;

/// Counts a happiness task down. Closing it gives the task up.
class TimerPanel final : public BaseView {
public:
    Ref<Text> timerTcikText;
    Ref<Text> taskText;
    Ref<Image> emojiImage;
    /// Fills as the time passes.
    Ref<Image> dial;

    /// As "02:04". The leading zero is always written.
    static std::string ClockText(float seconds);

    void StartTimerTick(float seconds, const std::string& text);
    void UpdateTimertext(float second);
    void OnCloseClock();

    void Describe(Fields& fields) override;

private:
    void Complete();

    Countdown countdown;
};
