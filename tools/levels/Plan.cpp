/*
 * Reads a plan from its file through the fields that Describe lists.
 */
#include "levels/Plan.h"

#include <fstream>
#include <iterator>

#include "engine/content/Fields.h"

void Plan::Describe(Fields& fields) {
    REQUIRED_FIELDS(seed, tapsPerSecond, dishesPerOrder, seconds, targetShare, noviceUpTo);
    FIELDS(firstLevelWith, goals);
}

Plan Plan::Read(const std::filesystem::path& file) {
    // A missing file is reported from inside the try, so its error gets the file's name just as a
    // parsing error does.
    try {
        std::ifstream stream(file);
        if (!stream) throw ContentError("cannot be read");
        Plan plan;
        FieldCodec::Of<Plan>::Read(plan, Value::Parse(std::string(std::istreambuf_iterator<char>(stream), {})), {});
        return plan;
    } catch (const ContentError& error) {
        throw error.Within(file.string());
    }
}
