/*
 * Turns the range of levels into a list of trials, three nested loops deep: venue, level, shift.
 * AddTo binds the options to this object's fields, so the object must stay where it is until
 * parsing is over, and TrialsOf gives the user's choice only after that.
 */
#include "playtest/ShiftChoice.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "app/Options.h"
#include "levels/data/RegionData.h"

void ShiftChoice::AddTo(CLI::App& options) {
    const auto readLevels = [this](const std::string& text) {
        std::smatch numbers;
        // Six digits at most keep std::stoi within range. \"11-30\" gives 11 and 30, and \"7\"
        // gives 7 and 7.
        if (!std::regex_match(text, numbers, std::regex(R"((\d{1,6})(?:-(\d{1,6}))?)"))) {
            throw CLI::ValidationError("--levels", "write a level, or a range such as 11-30");
        }
        firstLevel = std::stoi(numbers[1]);
        lastLevel = numbers[2].matched ? std::stoi(numbers[2]) : firstLevel;
    };
    Bound(options.add_option("--seeds", seeds, "Plays of each shift"), 1, 1000)->capture_default_str();
    options.add_option_function<std::string>("--levels", readLevels, "Only these, counted through all regions")
        ->type_name("A-B");
    Bound(options.add_option("--jobs", jobs, "Processes at a time; one for each core by default"), 1, 256);
}

std::vector<Trial> ShiftChoice::TrialsOf(const std::vector<Venue>& venues) const {
    std::vector<Trial> trials;
    for (const Venue& venue : venues) {
        for (int level = venue.firstLevel; level <= venue.lastLevel; ++level) {
            // The venue counts its own levels, the user counts through all regions, hence the
            // conversion. A range written backwards, such as 30-11, matches no level and ends in
            // the error below.
            if (venue.OverallLevel(level) < firstLevel || venue.OverallLevel(level) > lastLevel) continue;
            const Upgrades upgrades = AffordedUpgrades(venue, level);
            // Each trial points at its venue, so the caller's vector must outlive the trials and
            // must not be changed meanwhile.
            for (int shift = 1; shift <= SHIFTS_PER_LEVEL; ++shift)
                trials.push_back({&venue, level, shift, STEADY, upgrades});
        }
    }
    if (trials.empty()) throw DriverError("there is no such level");
    return trials;
}
