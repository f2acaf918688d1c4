/*
 * Finds shifts by name in the region table and reads and writes their files. A name gives a shift
 * number, and the number gives the file name and the restaurant. Reading passes the file's text
 * through the content loader as if it were a resource, while writing goes through a temporary file
 * that takes the old one's place only when it is complete. The list of edited shifts is written in
 * the same way.
 */
#include "editor/ShiftFiles.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/outside/ResourceSource.h"
#include "levels/data/LevelConfig.h"
#include "levels/data/RegionDataObject.h"
#include "levels/restaurants/RestaurantConfig.h"

namespace {

/// One document, held in memory.
class OneDocument final : public ResourceSource {
public:
    OneDocument(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {}

    bool Has(const std::string& file) const override { return file == path; }
    std::optional<std::string> Read(const std::string& file) const override {
        return file == path ? std::optional(text) : std::nullopt;
    }
    std::vector<std::string> List() const override { return {path}; }

private:
    std::string path;
    std::string text;
};

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Binary keeps the bytes as they are. A file that opens but is empty gives an empty text, not
    // none.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

std::string ShiftName(ShiftNumber number) { return fmt::format("{}-{}-{}", number.region, number.level, number.shift); }

std::string ShiftFileName(ShiftNumber number) { return ShiftName(number) + ".json"; }

std::optional<ShiftNumber> FindTableShift(const std::string& name) {
    const auto table = Resources::Shipped().Load<RegionDataObject>(RegionDataObject::PATH);
    const std::vector<Region>& regions = table->defaultDataAsset.regions;
    for (int region = 0; region < std::ssize(regions); ++region) {
        const std::vector<LevelData>& levels = regions[region].levelsData;
        for (int level = 0; level < std::ssize(levels); ++level) {
            const std::vector<SubLevelData>& shifts = levels[level].subLevelData;
            for (int shift = 0; shift < std::ssize(shifts); ++shift) {
                // The table's own ID decides, not the digits in the name, and the first match
                // wins. Regions count from 0, but levels and shifts from 1: region place 0, level
                // place 11 and shift place 1 give 0, 12, 2.
                if (shifts[shift].levelConfigID == name) return ShiftNumber{region, level + 1, shift + 1};
            }
        }
    }
    return std::nullopt;
}

const RestaurantConfig& RestaurantOf(ShiftNumber number) {
    const auto restaurants = Resources::Shipped().Load<RestaurantConfigData>(RestaurantConfigData::PATH);
    // A region or restaurant outside the table throws from at() instead of reading past the list.
    return *restaurants->restaurantConfigsPerRegion.at(number.region).configs.at(RestaurantIndexOf(number));
}

int RestaurantIndexOf(ShiftNumber number) {
    const auto restaurants = Resources::Shipped().Load<RestaurantConfigData>(RestaurantConfigData::PATH);
    return restaurants->restaurantConfigsPerRegion.at(number.region).RestaurantOfLevel(number.level);
}

LevelConfig& ReadShiftFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    // A file that could not be read and one without an opening brace end in the same error.
    const size_t start = text ? text->find('{') : std::string::npos;
    if (start == std::string::npos) throw ContentError(file.filename().string() + " cannot be read");
    // The loader is told the class inside the document, so it is put in as the first field:
    // {"orders": ...} becomes {"class": "LevelConfig", "orders": ...}.
    text->insert(start + 1, R"("class": "LevelConfig", )");

    // Only the file's stem counts, so a file from any folder is read under the path that a shift
    // of that name has. The source answers to that one path, with the shipped resources behind it.
    const std::string path = LevelConfig::PathOf(file.stem().string());
    const OneDocument source(path + ".json", *text);
    Resources resources(source, &Resources::Shipped());
    SceneObject& root = resources.ReadFresh(path);
    const Ref<LevelConfig> config = root.GetComponent<LevelConfig>();
    if (!config) {
        // The caller gets no reference to destroy, so the object goes here.
        root.DestroyNow();
        throw ContentError(file.filename().string() + " is not a shift");
    }
    return *config;
}

void ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    const std::string name = file.filename().string();
    // Kept in the same folder, and so on the same file system as a rule, which lets the rename
    // swap the files in one step. For "0-12-2.json" it is "0-12-2.json.saving".
    std::filesystem::path temporary = file;
    temporary += ".saving";
    // What a save cut short left behind goes; so does a link, without touching what it points to. The new file is
    // then made here, and nowhere else.
    struct stat found {};
    if (lstat(temporary.c_str(), &found) == 0 && (S_ISREG(found.st_mode) || S_ISLNK(found.st_mode))) {
        unlink(temporary.c_str());
    }
    // With O_EXCL the call fails if anything still bears the name, such as a folder, which is not
    // removed above.
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) throw std::runtime_error("cannot write " + name);

    bool isWritten = true;
    // One write may take only part of the text: if 4096 of 5000 bytes go, the next starts at 4096
    // with 904 left. An interrupted call is tried again, and a write of nothing counts as failed.
    // An empty text skips the loop and gives an empty file.
    for (size_t done = 0; isWritten && done < text.size();) {
        const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        isWritten = wrote > 0;
        if (isWritten) done += static_cast<size_t>(wrote);
    }
    // Only the file made above is put in place: the name must still be it, a regular file.
    struct stat made {};
    struct stat named {};
    // The same device and inode mean that the name and the open descriptor are one file.
    const bool isOurs = fstat(descriptor, &made) == 0 && lstat(temporary.c_str(), &named) == 0 &&
                        S_ISREG(named.st_mode) && named.st_dev == made.st_dev && named.st_ino == made.st_ino;
    // close stands first so that it runs even after a failed write; it can also report a write
    // error that came late.
    isWritten = close(descriptor) == 0 && isWritten;
    // Nothing is removed here, because what now bears the name is not known to be the file made
    // above.
    if (!isOurs) throw std::runtime_error("cannot write " + name);
    std::error_code error;
    if (!isWritten) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + name);
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + name);
    }
}

std::set<std::string> ReadEditedShifts(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // A list that is not there reads as no names. The set drops duplicates and keeps the names
    // sorted, so the list is written back in that order.
    std::istringstream lines(ReadFile(folder / EDITED_LIST).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) names.insert(line);
    }
    return names;
}

void MarkEdited(const std::filesystem::path& folder, const std::string& name) {
    std::set<std::string> names = ReadEditedShifts(folder);
    // A name already listed leaves the file untouched. Otherwise the whole list is written anew,
    // and a failure there throws to the caller.
    if (!names.insert(name).second) return;
    std::string text;
    for (const std::string& each : names) text += each + '\n';
    ReplaceFile(folder / EDITED_LIST, text);
}
