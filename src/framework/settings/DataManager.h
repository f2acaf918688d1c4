#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

/// Typed access to the stored settings and to small files in the data folder, and the test for a first run.
class DataManager final : public Component {
public:
    static inline Ref<DataManager> instance;

    /// What an absent text reads as.
    static constexpr char NO_TEXT[] = "-1";

    /// Holds for the whole of the first run, even after `SetFirstTimePlay`.
    bool isFirstTimePlay = false;

    void CheckFirstTimePlay();
    void SetFirstTimePlay();

    /// A value of the wrong kind, text for a number or the reverse, reads as absent.
    static int GetIntPrefData(const std::string& key, int absent = 0);
    static float GetFloatPrefData(const std::string& key);
    static std::string GetStringPrefData(const std::string& key);
    /// The stored integer brought inside its range, absent as `low`. A value outside the range, or one that is not a
    /// number at all, is kept aside under the key followed by `DAMAGED` and the value brought inside is stored.
    static int GetIntPrefDataWithin(const std::string& key, int low, int high);
    /// Copies what is stored under the key to the key followed by `DAMAGED`, where a damaged value is kept.
    static void KeepDamaged(const std::string& key);
    static constexpr char DAMAGED[] = "_DAMAGED";

    static void SetIntPrefData(const std::string& key, int value);
    static void SetFloatPrefData(const std::string& key, float value);
    static void SetStringPrefData(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// The three file operations refuse a name that would leave the data folder, and answer a failure with false or
    /// none.
    [[nodiscard]] static bool WriteDataOnFile(const std::string& fileName, const std::string& line);
    [[nodiscard]] static bool WriteOnFileNew(const std::string& fileName, const std::string& text);
    /// The file's first line; none also when the file is empty.
    static std::optional<std::string> ReadDataFromFile(const std::string& fileName);

protected:
    void Awake() override;
};
