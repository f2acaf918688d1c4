/*
 * Shows one poster, counts down in real time and tells its opener on closing whether the time had
 * run out.
 */
#include "services/ads/HouseAdCard.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(HouseAdCard);

void HouseAdCard::Describe(Fields& fields) {
    FIELDS(seconds);
    REQUIRED_FIELDS(posters, countdown, progress, rewardPromise, rewardEarned);
    OPERATION(Close);
}

void HouseAdCard::Show(int turn, bool isRewarded, std::function<void(bool)> whenClosed) {
    onClosed = std::move(whenClosed);
    // With 3 posters, turn 4 shows the one at index 1. The list must not be empty.
    posters.at(turn % posters.size())->SetActive(true);
    rewardPromise->SetActive(isRewarded);
    Object().KeepAcrossScenes();
    Object().SetActive(true);
    StartRoutine(CountDown(isRewarded));
}

Routine HouseAdCard::CountDown(bool isRewarded) {
    const auto showTimeLeft = [this](float share) {
        progress->fillAmount = share;
        // Rounded up: halfway through 5 seconds it shows 3, and 0 only at the end.
        countdown->text = std::to_string(static_cast<int>(std::ceil(seconds * (1 - share))));
    };
    co_await Progress(seconds, showTimeLeft, Clock::REAL);

    // Set only after the full time, so an earlier Close reports false.
    wasWatched = true;
    rewardPromise->SetActive(false);
    rewardEarned->SetActive(isRewarded);
    if (!isRewarded) Close();
}

void HouseAdCard::Close() {
    Object().DestroyNow();
    onClosed(wasWatched);
}
