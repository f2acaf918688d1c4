/*
 * Reads and writes typed values in the one settings store that `Outside` provides, and small text
 * files in its data folder. The getters check the kind of what is stored, and numbers are brought
 * into range before they are converted. The range-checked getter also repairs the entry, after
 * copying the damaged value to a second key. File names pass through one check that turns away
 * those outside the folder.
 */
#include "framework/settings/DataManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/outside/FileInFolder.h"
#include "engine/outside/Outside.h"
#include "engine/outside/Settings.h"
#include "framework/helpers/Utility.h"

REGISTER_COMPONENTS(DataManager);

namespace {

constexpr char FIRST_TIME_PLAY[] = "FIRST_TIME";

Settings& Stored() { return *Outside::Get().settings; }

/// The stored number, brought into the range of its type.
template <class Number>
Number StoredNumber(const std::string& key, Number absent) {
    // Whole and fractional values both serve either type. The clamp comes before the cast, as
    // converting a double outside an int's range is undefined: 3e9 read as an int gives
    // 2147483647, and 2.9 gives 2.
    const std::optional<SettingValue> value = Stored().Get(key);
    if (!value || std::holds_alternative<std::string>(*value)) return absent;
    const auto* whole = std::get_if<std::int64_t>(&*value);
    const double number = whole ? static_cast<double>(*whole) : std::get<double>(*value);
    using Limits = std::numeric_limits<Number>;
    if (std::isnan(number)) return absent;
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

std::optional<std::filesystem::path> InDataFolder(const std::string& fileName) {
    std::optional<std::filesystem::path> file = FileInFolder(Outside::Get().dataFolder, fileName);
    if (!file) Log::Warning("\"{}\" is not a file in the data folder", fileName);
    return file;
}

}  // namespace

void DataManager::Awake() {
    instance = this;
    CheckFirstTimePlay();
}

// Looks at whether the key is present, not at its value, which is why storing 0 is enough to end
// the first run for the next start.
void DataManager::CheckFirstTimePlay() { isFirstTimePlay = !HasKey(FIRST_TIME_PLAY); }

void DataManager::SetFirstTimePlay() { SetIntPrefData(FIRST_TIME_PLAY, 0); }

int DataManager::GetIntPrefData(const std::string& key, int absent) { return StoredNumber(key, absent); }

float DataManager::GetFloatPrefData(const std::string& key) { return StoredNumber(key, 0.f); }

std::string DataManager::GetStringPrefData(const std::string& key) {
    const std::optional<SettingValue> value = Stored().Get(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : NO_TEXT;
}

int DataManager::GetIntPrefDataWithin(const std::string& key, int low, int high) {
    const std::optional<SettingValue> value = Stored().Get(key);
    if (!value) return low;
    const auto* whole = std::get_if<std::int64_t>(&*value);
    const auto* fraction = std::get_if<double>(&*value);
    // Text becomes NaN, which fails both comparisons below and so takes the repair path. A double
    // without a fraction, such as 3.0, is accepted as it stands.
    const double number = whole ? static_cast<double>(*whole) : fraction ? *fraction : NAN;
    if (number >= low && number <= high && (whole || number == std::floor(number))) return static_cast<int>(number);

    // Must come before the new value is stored, since it copies what the key holds now. With a
    // range of 0 to 5, a stored 7 becomes 5, 2.5 becomes 2 and a text becomes 0. `low` must not
    // exceed `high`.
    KeepDamaged(key);
    const int inside = std::isnan(number) ? low : static_cast<int>(std::clamp<double>(std::floor(number), low, high));
    SetIntPrefData(key, inside);
    return inside;
}

void DataManager::KeepDamaged(const std::string& key) {
    const std::optional<SettingValue> value = Stored().Get(key);
    if (!value) return;
    Log::Warning("The stored {} is damaged; it is kept under {}{}", key, key, DAMAGED);
    Stored().Set(key + DAMAGED, *value);
}

void DataManager::SetIntPrefData(const std::string& key, int value) { Stored().Set(key, std::int64_t{value}); }

// Widening a float to a double is exact, so the same float comes back.
void DataManager::SetFloatPrefData(const std::string& key, float value) { Stored().Set(key, double{value}); }

void DataManager::SetStringPrefData(const std::string& key, const std::string& value) { Stored().Set(key, value); }

bool DataManager::HasKey(const std::string& key) { return Stored().Get(key).has_value(); }

void DataManager::DeleteKey(const std::string& key) { Stored().Delete(key); }

void DataManager::DeleteAll() { Stored().DeleteAll(); }

// The line end added here is what `ReadDataFromFile` stops at; `WriteOnFileNew` writes the text
// unchanged.
bool DataManager::WriteDataOnFile(const std::string& fileName, const std::string& line) {
    return WriteOnFileNew(fileName, line + '\n');
}

bool DataManager::WriteOnFileNew(const std::string& fileName, const std::string& text) {
    const auto path = InDataFolder(fileName);
    return path && Utility::WriteFile(*path, text);
}

std::optional<std::string> DataManager::ReadDataFromFile(const std::string& fileName) {
    const auto path = InDataFolder(fileName);
    if (!path) return std::nullopt;
    std::ifstream file(*path);
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // `getline` drops the line feed but may leave the carriage return of a Windows line end. A
    // file whose first line is blank gives an empty text, not none.
    if (line.ends_with('\r')) line.pop_back();
    return line;
}
