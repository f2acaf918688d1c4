/*
 * Keeps local date-times as text under settings keys and measures how long ago they were. A write
 * goes from Now through ToText into DataManager, and a read comes back through Parse. An unset or
 * unreadable text becomes a time in 1970, so the elapsed-time functions return a very large value
 * for it instead of failing.
 */
#include "framework/time/StoredTime.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/outside/Outside.h"
#include "framework/settings/DataManager.h"

using namespace std::chrono;

namespace StoredTime {

LocalTime Now() { return Outside::Get().calendar->Now(); }

std::string ToText(LocalTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    const year_month_day date = year(y) / mo / d;
    // A day such as 2023-02-30 scans well but is not ok. The check comes before local_days, which
    // gives no specified result for a month 13.
    if (!date.ok()) return std::nullopt;
    const LocalTime time = local_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Only a real time of day, with nothing after it, is written back the same.
    if (ToText(time) != text) return std::nullopt;
    return time;
}

bool IsSet(const std::string& key) { return DataManager::GetStringPrefData(key) != DataManager::NO_TEXT; }

// The unset text needs no case of its own: "-1" yields one number of the six, so Parse rejects it.
LocalTime Read(const std::string& key) {
    constexpr LocalTime LONG_PAST = local_days(1970y / January / 1);
    return Parse(DataManager::GetStringPrefData(key)).value_or(LONG_PAST);
}

void Write(const std::string& key, LocalTime time) { DataManager::SetStringPrefData(key, ToText(time)); }

void WriteNow(const std::string& key) { Write(key, Now()); }

void Clear(const std::string& key) { DataManager::SetStringPrefData(key, DataManager::NO_TEXT); }

double SecondsSince(const std::string& key) { return duration<double>(Now() - Read(key)).count(); }

// From 23:59 to 00:01 counts as 1 day, though SecondsSince gives 120.
int DaysSince(const std::string& key) {
    return static_cast<int>((floor<days>(Now()) - floor<days>(Read(key))).count());
}

}  // namespace StoredTime
