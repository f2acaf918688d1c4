#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <list>
#include <set>

#include "app/Options.h"
#include "driver/Processes.h"
#include "editor/ShiftFiles.h"
#include "levels/Draft.h"
#include "levels/LevelFile.h"

namespace {

std::filesystem::path PlanPath(const std::filesystem::path& content, const std::string& id) {
    return content / "restaurants" / id / "shifts.json";
}

/// A restaurant that is being drafted. Its outlines point at it, so it stays where it is.
struct Job {
    Job(Venue chosen, const std::filesystem::path& content)
        : venue(std::move(chosen)),
          plan(Plan::Read(PlanPath(content, venue.id))),
          outlines(OutlineShifts(venue, plan)) {}

    Venue venue;
    Plan plan;
    std::vector<Outline> outlines;
};

std::list<Job> JobsFor(const std::vector<std::string>& ids, const std::filesystem::path& content) {
    // A new restaurant is drafted before it has any shift file.
    const std::vector<Venue> venues = Venue::All(true);
    for (const std::string& id : ids) {
        if (std::ranges::count(venues, id, &Venue::id) == 0) throw std::runtime_error("there is no restaurant " + id);
    }
    // Without ids, a restaurant that has no plan yet is not drafted.
    const auto isChosen = [&](const Venue& venue) {
        if (ids.empty()) return std::filesystem::exists(PlanPath(content, venue.id));
        return std::ranges::count(ids, venue.id) > 0;
    };
    std::list<Job> jobs;
    for (const Venue& venue : venues) {
        if (isChosen(venue)) jobs.emplace_back(venue, content);
    }
    return jobs;
}

/// A level's kitchen depends on what the levels before it pay, so every restaurant advances by one level a round.
/// False once all have ended.
bool DraftRound(std::list<Job>& jobs, int round, int processes) {
    std::vector<Outline> due;
    std::vector<Venue*> venues;
    for (Job& job : jobs) {
        for (const Outline& outline : job.outlines) {
            if (outline.number.level != job.venue.firstLevel + round) continue;
            due.push_back(outline);
            venues.push_back(&job.venue);
        }
    }
    const std::vector<ShiftSheet> sheets = MapInProcesses(due, processes, DraftShift);
    for (size_t i = 0; i < due.size(); ++i) venues[i]->shifts[{due[i].number.level, due[i].number.shift}] = sheets[i];
    return !due.empty();
}

/// Leaves alone the shifts that the level editor has saved.
void WriteShifts(const Venue& venue, const std::filesystem::path& folder) {
    const std::set<std::string> edited = ReadEditedShifts(folder);
    int written = 0;
    for (const auto& [place, sheet] : venue.shifts) {
        const ShiftNumber number{venue.region, place.first, place.second};
        if (edited.contains(ShiftName(number))) continue;
        WriteLevelFile(folder, number, sheet);
        ++written;
    }
    fmt::print("{}: {} shifts, {} left as the level editor saved them\n", venue.id, written,
               venue.shifts.size() - written);
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App program("Drafts the shifts of restaurants from their plans; see docs/levels.md.", "levels");
    std::vector<std::string> ids;
    std::string content = "content";
    int processes = CoreCount();
    program.add_option("RESTAURANT", ids, "By id; all of them when there is none");
    program.add_option("--content", content, "Holds the plans, and takes the level files")->capture_default_str();
    Bound(program.add_option("--jobs", processes, "Processes at a time"), 1, 256);
    if (const std::optional<int> status = ParseCommandLine(program, count, arguments)) return *status;

    try {
        std::list<Job> jobs = JobsFor(ids, content);
        int round = 0;
        while (DraftRound(jobs, round, processes)) ++round;
        for (const Job& job : jobs) WriteShifts(job.venue, std::filesystem::path(content) / "levels");
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
