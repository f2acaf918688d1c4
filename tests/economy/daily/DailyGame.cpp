/*
 * Supplies the steps the daily prize and task tests share: starting a player, moving time,
 * handling video advertisements and claiming from the calendar. Most helpers wait before they tap
 * or read, so callers needn't time the animations themselves.
 */
#include "economy/daily/DailyGame.h"

#include "economy/tasks/DailyTaskManager.h"
#include "engine/outside/Outside.h"
#include "framework/scenes/SceneHandler.h"
#include "support/NoAds.h"

void DailyGame::LaunchAt(int level, int gems) {
    PreparedPlayer{.level = level, .knowsEverything = true, .coins = 100, .gems = gems}.Launch(*this);
    WaitFor("Play");
}

void DailyGame::DealKnownTasks() {
    Stored().Set("StoreAndSeletedIndex",
                 R"([{"dailyTaskEnum":2,"index":1},{"dailyTaskEnum":7,"index":0},{"dailyTaskEnum":11,"index":2}])");
    Stored().Delete("PlayerDailyTaskData");
    // Makes the running manager reload, since the storage was changed behind its back.
    DailyTaskManager::Instance->SetData();
}

void DailyGame::ReturnAfter(double hours) {
    // The game is stopped before the clock moves, so the time passes while it is closed.
    Kill();
    MoveClock(hours);
    RestartToMap();
}

void DailyGame::ReopenMap() {
    SceneHandler::instance->LoadScene(SceneHandler::MAP_SCENE);
    AwaitLoading();
}

void DailyGame::RunOutOfVideos() {
    // Static because Outside keeps a pointer that must outlive this call.
    static NoAds none;
    Outside::Get().ads = &none;
}

void DailyGame::WatchVideo(std::string_view button, bool toTheEnd) {
    Tap(button);
    WaitFor("House Advertisement/Close");
    Wait(1);
    const char* ending = toTheEnd ? "House Advertisement/Collect" : "House Advertisement/Close";
    WaitFor(ending);
    Tap(ending);
    Wait(1);
}

bool DailyGame::OffersPrize() {
    Wait(1);
    return CanTap("Calendar/Claim");
}

void DailyGame::AwaitPrizeCard() {
    WaitUntil([this] { return IsVisible("Prize Card"); });
    Wait(0.5f);
}

void DailyGame::TapPrizeCard() {
    AwaitPrizeCard();
    Choose("Prize Card");
}

void DailyGame::ClaimPrize() {
    Wait(1);
    Choose("Calendar/Claim");
    TapPrizeCard();
}

bool DailyGame::MapScrolls() {
    const float before = Level(1).Position().x;
    // A successful check leaves the map scrolled.
    Scroll(300);
    return Level(1).Position().x != before;
}
