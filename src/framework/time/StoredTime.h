#pragma once

#include <optional>
#include <string>

#include "engine/outside/Calendar.h"

/// Local date-times in the stored settings, as "YYYY-MM-DD HH:MM:SS". "-1" says that no time is set.
namespace StoredTime {

LocalTime Now();

std::string ToText(LocalTime time);
std::optional<LocalTime> Parse(const std::string& text);

/// Whether the key holds anything but "-1".
bool IsSet(const std::string& key);
/// A time that is not set, or does not parse, counts as long past.
LocalTime Read(const std::string& key);
void Write(const std::string& key, LocalTime time);
void WriteNow(const std::string& key);
void Clear(const std::string& key);

/// Both are negative for a time that lies ahead. Days are counted between calendar dates.
double SecondsSince(const std::string& key);
int DaysSince(const std::string& key);

}  // namespace StoredTime
