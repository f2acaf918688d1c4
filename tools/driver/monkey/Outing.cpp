/*
 * Lets the monkey loose on a randomly prepared player, in rounds of mischief, finding the way back
 * and sometimes good play, until enough frames have passed. Observe hangs on the driver's
 * afterFrame and does the watching: it counts, checks for errors and progress, and can break off
 * good play by throwing a Distraction. The number of frames is looked at between rounds, so an
 * outing usually runs past it.
 */
#include "driver/monkey/Outing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

#include "driver/Checks.h"
#include "driver/DailyTasks.h"
#include "driver/Driver.h"
#include "driver/PreparedPlayer.h"
#include "driver/monkey/Mischief.h"
#include "driver/monkey/ProgressWatch.h"
#include "driver/monkey/WayBack.h"
#include "driver/players/TestPlayer.h"
#include "economy/lives/EnergyManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "levels/LevelManager.h"
#include "levels/data/RegionDataObject.h"
#include "play/shift/GamePlayManager.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr int SEGMENT = RegionProgress::LEVELS_PER_SEGMENT;
/// Nearly all that is taught comes up by this level.
constexpr int LEVELS_WITH_LESSONS = 22;
// Repeats weigh more here and in the lists below: half of the draws give 0 shifts.
constexpr std::array SHIFTS_WON{0, 0, 1, 2};
constexpr std::array UPGRADE_LEVELS{0, 1, 2, 2, 2};
constexpr std::array COINS{0, 40, 300, 50'000};
constexpr std::array GEMS{0, 3, 49, 60, 5000};
constexpr std::array COUNTS{0, 1, 9};
constexpr std::array LIVES{0, 1, 2, 5, 5, 5};

int ShiftsWon(const PlayerData& profile) {
    return std::accumulate(profile.levelData.begin(), profile.levelData.end(), 0,
                           [](int sum, const LevelDataItem& level) { return sum + level.p; });
}

int OpenSegments(const PlayerData& profile) {
    int segments = 0;
    for (const RegionProgress& region : profile.regionInfo->regionProgresses) segments += region.os;
    return segments;
}

/// Breaks off a spell of good play.
struct Distraction {};

class Outing {
public:
    // The game's own stream has the plain seed.
    explicit Outing(const DriverOptions& options) : game(options), random(~options.seed), mischief(game, random) {}

    OutingReport Go(long frames) {
        // Preparing comes before the watch and the hook, so that its frames are not counted and
        // what the player was given does not pass for progress.
        PreparePlayer();
        ProgressWatch watch(game);
        const PlayerData first = watch.Profile();
        game.afterFrame = [&] { Observe(watch); };
        // Launches once more with the hook in place, so that this launch is observed too.
        game.Restart();
        while (report.frames < frames) PlayRound();
        // Only the gain counts: a player prepared with 12 who ends with 15 reports 3.
        report.shiftsWon = ShiftsWon(watch.Profile()) - ShiftsWon(first);
        report.gatesOpened = OpenSegments(watch.Profile()) - OpenSegments(first);
        return report;
    }

private:
    void PreparePlayer() {
        // Of ten kinds, 0 keeps the new player, 1 and 2 stand before a gate, 3 to 6 start among a
        // region's first levels, and 7 to 9 start anywhere.
        const int kind = random.Range(0, 10);
        game.Start();
        if (kind == 0) return;
        const int levels = PreparedPlayer::ReachableLevels();
        // The level is a multiple of SEGMENT, thus the last of its segment.
        if (kind <= 2) return PrepareBeforeGate(SEGMENT * random.Range(1, levels / SEGMENT + 1));
        if (kind > 6) return PrepareAt(random.Range(1, levels + 1), random.Pick(SHIFTS_WON));
        // Each region teaches its own first levels.
        const int region = random.Range(0, PreparedPlayer::ReachableRegions());
        const int before = LevelManager::instance->regionDataObject->LevelsBefore(region);
        // With 40 levels before the region, this gives levels 41 to 62.
        PrepareAt(before + random.Range(1, LEVELS_WITH_LESSONS + 1), random.Pick(SHIFTS_WON));
    }

    void PrepareBeforeGate(int level) { PrepareAt(level, random.Range(2, 4)); }

    void PrepareAt(int level, int shiftsWon) {
        Log::Info("monkey: starts at level {} with {} shifts won", level, shiftsWon);
        // Within the first segment the upgrades stay at 0, whatever the rest of the draw gives.
        PreparedPlayer{.level = level,
                       .shiftsWon = shiftsWon,
                       .upgradeLevel = level <= SEGMENT ? 0 : random.Pick(UPGRADE_LEVELS),
                       .coins = random.Pick(COINS),
                       .gems = random.Pick(GEMS),
                       .lollipops = random.Pick(COUNTS),
                       .modaks = random.Pick(COUNTS),
                       .levelBoosters = random.Pick(COUNTS),
                       .offers = random.Pick(COUNTS)}
            .Launch(game);
        // Uses up all but the number drawn: with 5 lives and a draw of 2, it takes 3.
        EnergyManager::Instance->UseEnergy(EnergyManager::EnergyAmount() - random.Pick(LIVES));
        if (random.Range(0, 3) == 0) FinishDailyTasks();
    }

    void PlayRound() {
        MakeMischief();
        // The last deed may have left the game closed, and the way back needs it running.
        if (!game.IsRunning()) game.Start();
        Log::Info("monkey: looks for the way back");
        FindWayBackAndStartLevel(game, random);
        ++report.waysBack;

        // Plan 0 ends the round here, so the next round's mischief starts from wherever this led.
        // Plan 1 makes mischief first and then plays what is left of the shift; 2 and 3 play at
        // once.
        const int plan = random.Range(0, 4);
        if (plan == 0) return;
        if (plan == 1) MakeMischief();
        PlayWell();
    }

    void MakeMischief() {
        for (int deeds = random.Range(5, 150); deeds > 0; --deeds) mischief.Make();
    }

    /// Also takes over a kitchen that the monkey has been at, if its shift is still on.
    void PlayWell() {
        const Ref<GamePlayManager> shift = GamePlayManager::instance;
        game.Wait(1);
        // After mischief there may be no shift, one that is over, or a modal in front. Good play
        // is then left out for this round.
        if (!shift || shift->currentGameState != GameState::RUNNING || Scheduler::Current().Modal()) return;
        Log::Info("monkey: plays well");
        // One time in four the interest lasts fewer than 4000 frames; otherwise the number of
        // frames sets no limit.
        const long playsUntil = random.Range(0, 4) == 0 ? report.frames + random.Range(0, 4000) : LONG_MAX;
        const bool stopsAtTheEnd = random.Range(0, 2) == 0;
        // Copies the locals, as Observe calls this through the member and not from this scope.
        losesInterest = [=, this] { return report.frames >= playsUntil || (stopsAtTheEnd && shift->IsOver()); };
        try {
            // Distraction is thrown from the afterFrame hook and passes up through the driver and
            // the test player to the catch below.
            STEADY.Play(game);
        } catch (const Distraction&) {
            Log::Info("monkey: loses interest");
        }
        // If this stayed set, Observe would throw again in the next frame, where nothing catches a
        // Distraction.
        losesInterest = nullptr;
    }

    void Observe(ProgressWatch& watch) {
        ++report.frames;
        // The frame count starts anew with a launch, so frame 1 marks one.
        if (Time::Frame() == 1) ++report.launches;
        ThrowIfErrorWasLogged(game);
        watch.Look();
        NoteTutorial();
        NoteRegion();
        // Stands last, so that the frame is fully noted before the throw.
        if (losesInterest && losesInterest()) throw Distraction();
    }

    void NoteTutorial() {
        if (!TutorialManager::IsRunning()) return;
        const std::string& tutorial = TutorialManager::instance->currentTutorial->Object().name;
        // Keeps each name once, in the order first seen.
        if (std::ranges::count(report.tutorials, tutorial) == 0) report.tutorials.push_back(tutorial);
    }

    void NoteRegion() {
        if (!LevelManager::instance) return;
        const int region = LevelManager::instance->GetCurrentRegionIndex();
        // The -1 at the start keeps the first region seen from counting as a switch. Regions 0, 0,
        // 2, 0 make two switches.
        if (lastRegion >= 0 && region != lastRegion) ++report.regionSwitches;
        lastRegion = region;
    }

    // The order of these members matters: mischief holds references to game and random, which must
    // be built before it and destroyed after it.
    Driver game;
    Random random;
    Mischief mischief;
    OutingReport report;
    std::function<bool()> losesInterest;
    int lastRegion = -1;
};

}  // namespace

void OutingReport::Describe(Fields& fields) {
    FIELDS(frames, launches, waysBack, shiftsWon, gatesOpened, regionSwitches, tutorials);
}

OutingReport GoOnOuting(const DriverOptions& options, long frames) { return Outing(options).Go(frames); }
