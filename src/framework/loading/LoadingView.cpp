/*
 * Drives the loading bar in two stages. The first picks the food picture and runs the bar from
 * empty to its resting fill. The second takes over from wherever the bar stands, fills it, holds
 * it briefly, raises the finish event and hides the view.
 */
#include "framework/loading/LoadingView.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "levels/LevelManager.h"
#include "levels/restaurants/RestaurantManager.h"

REGISTER_COMPONENTS(LoadingView);

namespace {

constexpr float RESTING_FILL = 0.75f;
constexpr float SECONDS_TO_REST = 1.5f;
constexpr float SECONDS_SHOWN_FULL = 0.25f;

}  // namespace

void LoadingView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(imageFill, foodImage, loadingTextNumber, tipText, tips);
    OPERATION_WITH(StopLoadOutAnimation, float);
}

void LoadingView::OnEnable() { tipText->text = GetRandomTipText(); }

std::string LoadingView::GetRandomTipText() const { return "Tip : " + Random::Shared().Pick(tips); }

void LoadingView::StartLoadInAnimation() {
    ShowFood();
    barRoutine = StartRoutine(RunBar(SECONDS_TO_REST, 0, RESTING_FILL));
}

void LoadingView::StopLoadOutAnimation(float time) {
    // The first stage may still be running, and two routines would then write the same bar.
    StopAllRoutines();
    barRoutine = StartRoutine(CompleteBar(time));
}

void LoadingView::ShowFood() {
    // Only the region is raised by one: region index 0 and restaurant 3 look up
    // "Sprites/Food-1-3".
    const int region = LevelManager::instance->GetCurrentRegionIndex() + 1;
    const int restaurant = RestaurantManager::instance->currentRestaurantNo;
    foodImage->sprite = Resources::Shipped().FindSprite(fmt::format("Sprites/Food-{}-{}", region, restaurant));
    // An image without a sprite would show as a plain square.
    foodImage->SetEnabled(static_cast<bool>(foodImage->sprite));
}

Routine LoadingView::RunBar(float seconds, float from, float to) {
    co_await Progress(seconds, [&](float t) {
        imageFill->fillAmount = Lerp(from, to, t);
        // The cast drops the fraction, so a fill of 0.756 reads 75%.
        loadingTextNumber->text = fmt::format("{}%", static_cast<int>(imageFill->fillAmount * 100));
    });
}

Routine LoadingView::CompleteBar(float seconds) {
    // Starting at the present fill avoids a jump: a load that ends at 0.3 goes on from 0.3.
    co_await RunBar(seconds, imageFill->fillAmount, 1);
    co_await Seconds(SECONDS_SHOWN_FULL);
    EventManager::RaiseOnLoadingFinished();
    HideView();
}
