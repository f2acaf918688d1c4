/*
 * Plays one profile through fourteen days of launches, prizes, purchases and clock changes, and
 * checks that it ends with exactly the right amounts. The steps work the game's screens and add
 * what they expect to a running ledger, which each restart compares with the live profile before
 * the game goes down. The parts of the story share one game and one ledger and rely on the day and
 * the stock left by the part before, so they cannot be reordered or run alone. Free gems vary by
 * chance and are also summed apart, which lets the last check use fixed totals.
 */
#include <fmt/format.h>

#include "economy/daily/DailyGame.h"
#include "economy/tasks/DailyTaskManager.h"
#include "framework/time/StoredTime.h"

using namespace std::chrono;

namespace {

struct Belongings {
    int coins, gems, lollipops, modaks;
    int instantCook, doubleCoins, burnProof;
    int moreCustomers, moreTime, secondChances;

    bool operator==(const Belongings&) const = default;
};

// GoogleTest finds this overload through the argument's namespace, so a failed comparison prints
// labelled amounts instead of raw bytes.
void PrintTo(const Belongings& b, std::ostream* out) {
    *out << fmt::format("{} coins, {} gems, {} lollipops, {} modaks, boosters {}/{}/{}, offers {}/{}/{}", b.coins,
                        b.gems, b.lollipops, b.modaks, b.instantCook, b.doubleCoins, b.burnProof, b.moreCustomers,
                        b.moreTime, b.secondChances);
}

Belongings Owned() {
    const PlayerManager& p = DailyGame::Player();
    // Filled by position, so the order must match the fields of Belongings. All ten are ints, and
    // the compiler would not notice two that changed places. Coins are the secondary currency and
    // gems the primary one.
    return {p.SecondaryCurrency(), p.PrimaryCurrency(), p.Lolipop(),    p.Dazzlers(),       p.InstantCook(),
            p.PriceDoubler(),      p.BurnProof(),       p.Extra3Cust(), p.Extra30Seconds(), p.SecondChance()};
}

/// One player's two weeks with the calendar, the tasks, the lollipops and the shop. Each episode adds what it should
/// bring to `due`, which is compared with the profile before and after every restart.
class FortnightTest : public testing::Test {
protected:
    // Day 1 is the day after the base date. The time is local wall-clock time, so day 7 at 23h +
    // 50min stands ten minutes before local midnight.
    void SetClock(int day, minutes time = 10h) { game.calendar.Set(local_days(2025y / March / 2) + days(day) + time); }

    // Whatever was earned must be in `due` before this is called, because the comparison comes
    // first, while the old run still holds its profile. Anything lost or gained by the restart
    // itself therefore shows up at the next call. The clock is set between the kill and the start,
    // so the new launch meets the jump as time spent away.
    void RestartOn(int day, minutes time = 10h) {
        EXPECT_EQ(Owned(), due) << "on " << StoredTime::ToText(game.calendar.Now());
        game.Kill();
        SetClock(day, time);
        game.Start();
        game.WaitFor("Play");
    }

    void Visit(int day, minutes time = 10h) {
        RestartOn(day, time);
        game.EnterMap();
    }

    // Cancelling must leave the whole profile as it was, not just the gems. What the purchase
    // brings is left to the caller to add, since it differs from one price to the next.
    void CancelThenBuy(const std::string& price) {
        const Belongings before = Owned();
        game.Choose(price);
        game.Choose("Cancel");
        EXPECT_EQ(Owned(), before) << price;
        game.Choose(price);
        game.Choose("Buy");
    }

    void OpenShop(std::string_view tab) {
        game.Choose("HUD/Shop");
        game.Choose(tab);
    }

    // The amount is read before the tap, because it is two or three by chance; "x3" without its
    // first character gives 3. The double tap must pay once only.
    void TakeFreeGems() {
        const std::string offer = game.TextOf("Showcase/Amount");
        EXPECT_THAT(offer, testing::AnyOf("x2", "x3"));
        game.DoubleTap("Claim");
        game.Wait(2);
        freeGems += std::stoi(offer.substr(1));
        due.gems += std::stoi(offer.substr(1));
    }

    // Closing the shop brings up the free gems, so the offer is taken here and the map is clear
    // for the next step.
    void BuyEveryGemPack() {
        OpenShop("Gems Tab");
        for (int pack = 1; pack <= 5; ++pack) CancelThenBuy(fmt::format("Gem Pack {}/Get", pack));
        due.gems += 50 + 120 + 260 + 700 + 1500;
        game.Choose("Close Shop");
        TakeFreeGems();
    }

    void BuyTheSpecialOffer() {
        OpenShop("Bundles Tab");
        game.Choose("Special Offer");
        CancelThenBuy("Special Offer Popup/Get");
        due.gems += 200;
        due.coins += 2000;
        // Pointers into `due` let one loop raise several fields. Second chances are not part of
        // the bundle and stay as they are.
        for (int* booster : {&due.instantCook, &due.doubleCoins, &due.burnProof, &due.modaks}) *booster += 5;
        for (int* offer : {&due.moreCustomers, &due.moreTime}) *offer += 2;
    }

    // Boosters are paid for in gems and ask for no confirmation, unlike the packs bought with
    // money. Each purchase brings three, and the seven together cost 30 + 45 + 24 + 36 + 3 * 120 =
    // 495 gems. The shop stays open at the end, so a restart has to follow.
    void BuyEveryBooster() {
        struct Offer {
            std::string name;
            int* count;
            int gems;
        };
        OpenShop("Boosters Tab");
        for (const Offer& offer : {Offer{"Instant Cook", &due.instantCook, 30},
                                   {"Double Coins", &due.doubleCoins, 45},
                                   {"Burn Proof", &due.burnProof, 24},
                                   {"Soft Cone", &due.modaks, 36},
                                   {"+3 Customers", &due.moreCustomers, 120},
                                   {"+30 Seconds", &due.moreTime, 120},
                                   {"Second Chance", &due.secondChances, 120}}) {
            game.WaitFor(offer.name + "/Get");
            game.Choose(offer.name + "/Get");
            *offer.count += 3;
            due.gems -= offer.gems;
        }
    }

    // Needs the tasks that DealKnownTasks deals, since the progress and the rewards below are
    // fixed for them.
    void FinishTheKnownTasks() {
        DailyTaskManager& tasks = *DailyTaskManager::Instance;
        tasks.AddProgressToDailyTask(DailyTaskEnum::DISH, 70);
        tasks.AddProgressToDailyTask(DailyTaskEnum::NUMBEROFCOMBOS, 9);
        tasks.AddProgressToDailyTask(DailyTaskEnum::SERVERDCUSTOMER, 70);
        // Only the extra-time gift is left to draw from, which makes the gift's content certain:
        // one more in `moreTime`.
        std::erase_if(tasks.dailyTaskData->dailyTaskRewards,
                      [](const DailyTaskReward& gift) { return gift.rewardItem != Items::ADDMORE_TIME; });
        // Progress was added behind the screen's back, so the map is opened again before the task
        // list is read.
        game.ReopenMap();
        game.Choose("HUD/Daily");
        for (const char* button : {"Task 0/Collect", "Task 1/Collect", "Task 2/Collect"}) game.DoubleTap(button);
        game.Tap("Gift Bar/Gift");
        game.ClaimGift();
        game.Choose("Daily Tasks/Close");
        due.coins += 130 + 80 + 200;
        due.moreTime += 1;
    }

    void DoAHappinessTask() {
        game.Choose("HUD/Happiness");
        game.Tap("Activity 0/Start");
        // One second more than three minutes, so the activity has run out when the panel is
        // closed.
        game.Wait(181);
        game.Choose("Happiness Tasks/Close");
        due.coins += 100;
    }

    /// Whether the first happiness task, and the first daily task, stand as done.
    std::pair<bool, bool> DoneToday() {
        game.Choose("HUD/Happiness");
        const bool happiness = game.IsVisible("Activity 0/Done");
        game.Choose("Happiness Tasks/Close");
        game.Choose("HUD/Daily");
        const bool daily = game.IsVisible("Task 0/Done");
        game.Choose("Daily Tasks/Close");
        return {happiness, daily};
    }

    // To be run in this order, each from the state in which the one before it ends.
    void SpendMoneyOnDays1To3();
    void MissDay5();
    void PlayThroughMidnightOnDay7();
    void SetTheClockBackOnDay8();
    void CompleteTheWeekByDay14();

    DailyGame game;
    // What the profile holds at the first launch, in the order of the fields.
    Belongings due{100, 50, 0, 0, 2, 2, 2, 1, 1, 1};
    int freeGems = 0;
};

void FortnightTest::SpendMoneyOnDays1To3() {
    Visit(1);
    game.ClaimPrize();
    due.coins += 100;
    BuyEveryGemPack();

    Visit(2);
    ASSERT_TRUE(game.OffersPrize());
    // The video closed early must not double the prize; the one watched to its end turns one
    // Instant Cook into two.
    game.WatchVideo("Double For Video", false);
    game.WatchVideo("Double For Video", true);
    game.TapPrizeCard();
    due.instantCook += 2;
    BuyTheSpecialOffer();

    // The game ends with the prize on the screen, and then with the store's dialog unanswered.
    Visit(3);
    ASSERT_TRUE(game.OffersPrize());
    game.Choose("Calendar/Claim");
    game.AwaitPrizeCard();
    Visit(3, 11h);
    // Added only after the restart: the comparison inside Visit still expects the old amount while
    // the prize card is showing, and the next one expects the five gems to have arrived exactly
    // once.
    due.gems += 5;
    OpenShop("Gems Tab");
    game.Choose("Gem Pack 5/Get");
    // Nothing is added for the pack whose dialog was left open, so this comparison and the next
    // prove that an unanswered purchase brings no gems.
    Visit(3, 12h);
    OpenShop("Boosters Tab");
    CancelThenBuy("No Ads/Get");
    EXPECT_FALSE(game.IsVisible("No Ads"));
}

// A missed day starts the row of prizes again: day 6 brings the 100 coins of day 1, not the prize
// that would follow day 4.
void FortnightTest::MissDay5() {
    Visit(4);
    game.ClaimPrize();
    due.coins += 300;
    game.Choose("HUD/Lollipops");
    game.DoubleTap("Collect Lollipops");
    due.lollipops += 5;

    Visit(6);
    game.ClaimPrize();
    due.coins += 100;
    BuyEveryBooster();
}

void FortnightTest::PlayThroughMidnightOnDay7() {
    RestartOn(7, 23h + 50min);
    game.DealKnownTasks();
    game.EnterMap();
    game.ClaimPrize();
    due.instantCook += 1;
    FinishTheKnownTasks();
    DoAHappinessTask();
    // A quarter of an hour. From 23:50, with the three minutes of the activity on top, this passes
    // midnight while the map stays open, and the prize must not appear yet.
    game.MoveClock(0.25);
    EXPECT_FALSE(game.OffersPrize());

    // The calendar and the happiness tasks turn with the next map, the daily tasks with the next launch.
    game.ReopenMap();
    game.ClaimPrize();
    due.gems += 5;
    EXPECT_EQ(DoneToday(), std::pair(false, true));
    Visit(8);
    EXPECT_FALSE(game.OffersPrize());
    EXPECT_EQ(DoneToday(), std::pair(false, false));
}

void FortnightTest::SetTheClockBackOnDay8() {
    DoAHappinessTask();
    // Two earlier days and then the present one again. Neither going back nor returning may offer
    // a prize a second time or reopen the happiness task already done on day 8.
    for (const int day : {5, 6, 8}) {
        Visit(day, 15h);
        EXPECT_FALSE(game.OffersPrize()) << day;
        EXPECT_EQ(DoneToday(), std::pair(true, false)) << day;
    }
}

void FortnightTest::CompleteTheWeekByDay14() {
    RestartOn(9);
    // Done before the map opens, so that the prize and the task have to be paid for with gems
    // instead of videos.
    game.RunOutOfVideos();
    game.EnterMap();
    ASSERT_TRUE(game.OffersPrize());
    game.DoubleTap("Double For Gems");
    game.TapPrizeCard();
    game.Choose("HUD/Daily");
    game.Choose("Task 1/Swap For Gems");
    due.coins += 600;
    due.gems -= 10 + 5;

    // With the prize's three, only two of a load fit.
    Visit(10);
    game.ClaimPrize();
    for (const char* button : {"HUD/Lollipops", "Collect Lollipops", "Collect Some", "Upgrade Storage"}) {
        game.Choose(button);
    }
    // Five lollipops from day 4 and three from the prize make eight; the storage holds ten, so two
    // of the load of five go in. The upgrade then costs 20 gems and raises the storage to 15.
    due.lollipops += 3 + 2;
    due.gems -= 20;

    const std::pair<int*, int> prizes[] = {
        {&due.burnProof, 2}, {&due.gems, 20}, {&due.coins, 100}, {&due.instantCook, 1}};
    // The prizes fall on days 11 to 14 in the order of the array. Day 13 begins a new week with
    // 100 coins again.
    for (int day = 11; const auto& [count, amount] : prizes) {
        Visit(day++);
        game.ClaimPrize();
        *count += amount;
    }
    game.WatchVideo("HUD/Free Gems", true);
    TakeFreeGems();
}

}  // namespace

TEST_F(FortnightTest, EndsWithExactlyWhatWasEarnedAndBought) {
    game.LaunchAt(22);
    game.Stored().Set(" LASTCONSUMEDDATE_DATA_PREFS", "2025-02-20 10:00:00");

    SpendMoneyOnDays1To3();
    MissDay5();
    PlayThroughMidnightOnDay7();
    SetTheClockBackOnDay8();
    CompleteTheWeekByDay14();

    Visit(14, 20h);
    EXPECT_FALSE(game.OffersPrize());
    // Written out by hand rather than taken from `due`, so an error in the ledger cannot hide one
    // in the game. Gems, for example: 50 + 2630 + 200 + 5 - 495 + 5 - 15 - 20 + 20 = 2380, with
    // the free ones on top.
    EXPECT_EQ(Owned(), (Belongings{3910, 2380 + freeGems, 10, 8, 14, 10, 12, 6, 7, 4}));
    EXPECT_EQ(game.Player().LolipopStorage(), 15);
    EXPECT_EQ(game.StoredInt("no Ad Purchased"), 1);
    // Two prizes of the new week have been claimed, on days 13 and 14.
    EXPECT_EQ(game.StoredInt("CurrentDay"), 2);
}
