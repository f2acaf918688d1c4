/*
 * Plays each errand once undisturbed to learn its frame times and the ledgers a restart finds
 * without and with the deed, then plays it again in processes that have themselves killed
 * part-way. KillDuring goes in phases: rehearsals, the draw of the moments, the victims, the
 * restarts on the folders they left, and the judging. The number of a kill ties these together, as
 * it picks the folder, the moment and, modulo the number of errands, the errand and its tally.
 */
#include "driver/kills/Kills.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <system_error>

#include "driver/Driver.h"
#include "driver/Processes.h"
#include "driver/kills/Ledger.h"
#include "engine/core/Random.h"
#include "platform/files/TemporaryFolder.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

/// An errand played with no kill.
struct Rehearsal {
    /// The ledgers that a restart finds without the deed, and after it.
    std::string before;
    std::string after;
    // Indexed by the frame of the deed, from 0, and without the time spent on reading the ledger.
    std::vector<float> frameSeconds;
    /// The frames of the deed that change the ledger.
    std::vector<int> storingFrames;

    void Describe(Fields& fields) { FIELDS(before, after, frameSeconds, storingFrames); }
};

/// So long after a frame of the deed has begun.
struct Moment {
    // Counts from 0 at the start of the deed, like the indices of frameSeconds.
    int frame;
    float seconds;
};

void TimeDeed(Driver& game, const Errand& errand, Rehearsal& rehearsal) {
    std::string ledger = Ledger(game, errand);
    Stopwatch::time_point start = Stopwatch::now();
    game.afterFrame = [&] {
        rehearsal.frameSeconds.push_back(std::chrono::duration<float>(Stopwatch::now() - start).count());
        const std::string previous = std::exchange(ledger, Ledger(game, errand));
        // The frame has just been added, so its index is the size less one: a change seen after
        // the third frame stores 2.
        if (ledger != previous) rehearsal.storingFrames.push_back(static_cast<int>(rehearsal.frameSeconds.size()) - 1);
        // Starts the clock only now, so that reading the ledger does not count as part of the next
        // frame.
        start = Stopwatch::now();
    };
    errand.deed(game);
}

Rehearsal Rehearse(const Errand& errand) try {
    Rehearsal rehearsal;
    for (const bool doesDeed : {false, true}) {
        const TemporaryFolder folder;
        {
            // The inner block ends this game before LedgerAfterRestart launches another on the
            // same folder.
            Driver game({.dataFolder = folder.Path()});
            errand.prepare(game);
            game.Frames();
            if (doesDeed) TimeDeed(game, errand, rehearsal);
        }
        (doesDeed ? rehearsal.after : rehearsal.before) = LedgerAfterRestart(folder.Path(), errand);
    }
    // With equal ledgers Judge could not tell a deed that was made from one that was not.
    if (rehearsal.before == rehearsal.after) throw DriverError("it changes nothing");
    return rehearsal;
} catch (const std::exception& error) {
    throw DriverError(fmt::format("{}: {}", errand.name, error.what()));
}

// Half of the draws take a frame that changed the ledger, the other half any frame of the deed. A
// frame that took 0.02 s in the rehearsal gives a delay of up to 0.03 s.
Moment DrawMoment(const Rehearsal& rehearsal, Random& random) {
    const int frames = static_cast<int>(rehearsal.frameSeconds.size());
    const int frame = random.Range(0, 2) == 0 ? random.Pick(rehearsal.storingFrames) : random.Range(0, frames);
    // A frame commits as it ends, so the moments reach a little past that.
    return {frame, rehearsal.frameSeconds.at(frame) * random.Range(0.f, 1.5f)};
}

/// Has the kernel kill this process, whatever it is doing by then.
void DieIn(float seconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A timer set to zero would be disarmed and never fire, hence the 1 added: 0.25 s becomes
    // 250,000,001 ns. The next line splits off whole seconds, since the nanosecond field must stay
    // below a billion.
    const long nanoseconds = 1 + static_cast<long>(seconds * 1e9);
    const itimerspec due{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot set a timer");
    }
}

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, const Errand& errand, Moment moment) {
    Driver game({.dataFolder = folder});
    errand.prepare(game);
    game.Frames();
    int frame = 0;
    game.afterFrame = [&] {
        // The hook runs as a frame ends, which is when the next begins. The call made by hand
        // before the deed sees 0, so a moment in frame 3 arms the timer as frame 2 ends.
        if (frame++ == moment.frame) DieIn(moment.seconds);
    };
    game.afterFrame();
    errand.deed(game);
    // The timer has not been armed in this case, and the wait below would never end.
    if (frame <= moment.frame) throw DriverError("the deed was shorter than in its rehearsal");
    // The deed may be over before the timer fires. The loop is there because pause returns after a
    // signal that was handled.
    for (;;) pause();
}

void Judge(const ProcessEnd& victim, const ProcessEnd& restart, const Rehearsal& rehearsal, Moment moment,
           KillTally& tally) {
    const auto fail = [&](const std::string& fault) {
        tally.faults.push_back(fmt::format("killed in frame {} of the deed: {}", moment.frame, fault));
    };
    // A victim that ended in another way, such as by an exception, says nothing about a kill, so
    // its restart is not looked at.
    if (victim.signal != SIGKILL) return fail("it ended before the kill: " + victim.text);
    if (!restart.succeeded) return fail("the restart failed: " + restart.text);
    if (restart.text == rehearsal.before) {
        ++tally.notMade;
    } else if (restart.text == rehearsal.after) {
        ++tally.made;
    } else {
        fail(fmt::format("it is half made\nbefore:\n{}found:\n{}after:\n{}", rehearsal.before, restart.text,
                         rehearsal.after));
    }
}

}  // namespace

std::vector<KillTally> KillDuring(const std::vector<Errand>& errands, int kills, std::uint64_t seed, int jobs) {
    const std::vector<Rehearsal> rehearsals = MapInProcesses(errands, jobs, Rehearse);
    // Deals the kills out in turn: with 3 errands, kill 7 goes to errand 1.
    const auto errandOf = [&](size_t kill) { return kill % errands.size(); };
    Random random(seed);
    std::vector<Moment> moments;
    // One stream draws the moments here, in the order of the kills, so the number of jobs does not
    // alter which draw belongs to which kill.
    for (int kill = 0; kill < kills; ++kill) moments.push_back(DrawMoment(rehearsals[errandOf(kill)], random));

    // Must outlive both batches, as the restarts read what the victims wrote.
    const TemporaryFolder folders;
    const auto folderOf = [&](size_t kill) { return folders.Path() / std::to_string(kill); };
    const std::vector<ProcessEnd> victims = TryInProcesses(kills, jobs, [&](size_t kill) -> std::string {
        PlayUntilKilled(folderOf(kill), errands[errandOf(kill)], moments[kill]);
    });
    const std::vector<ProcessEnd> restarts = TryInProcesses(
        kills, jobs, [&](size_t kill) { return LedgerAfterRestart(folderOf(kill), errands[errandOf(kill)]); });

    std::vector<KillTally> tallies(errands.size());
    for (int kill = 0; kill < kills; ++kill) {
        Judge(victims[kill], restarts[kill], rehearsals[errandOf(kill)], moments[kill], tallies[errandOf(kill)]);
    }
    return tallies;
}
