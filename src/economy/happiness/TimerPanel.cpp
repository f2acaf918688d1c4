/*
 * Runs one countdown that moves the clock and the dial together, then announces the finished task
 * and closes. The close button stops the countdown first, so a task given up is not announced.
 */
#include "economy/happiness/TimerPanel.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"

REGISTER_COMPONENTS(TimerPanel);

void TimerPanel::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(timerTcikText, taskText, emojiImage, dial);
    OPERATION(OnCloseClock);
}

// Fractions are cut off: 124.9 becomes 124, written as 02:04.
std::string TimerPanel::ClockText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("0{}:{:02}", whole / 60, whole % 60);
}

void TimerPanel::StartTimerTick(float seconds, const std::string& text) {
    taskText->text = text;
    // Shows the time left after the current second: with 60 of 60 left, the clock reads 00:59 and
    // the dial stands at 1/60.
    const auto tick = [this, seconds](float left) {
        UpdateTimertext(left - 1);
        dial->fillAmount = 1 - (left - 1) / seconds;
    };
    countdown.Start(*this, seconds, tick, [this] { After(0, [this] { Complete(); }); });
}

void TimerPanel::UpdateTimertext(float second) { timerTcikText->text = ClockText(second); }

void TimerPanel::Complete() {
    EventManager::RaiseOnHappinessTaskComplte();
    ClosePopup();
}

void TimerPanel::OnCloseClock() {
    countdown.Stop();
    ClosePopup();
}
