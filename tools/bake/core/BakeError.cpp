/*
 * Builds the exception that carries content faults, with one line of the message for each.
 */
#include "bake/core/BakeError.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

BakeError::BakeError(const std::filesystem::path& place, const std::string& message)
    : BakeError(std::vector{place.string() + ": " + message}) {}

// The base class is initialised first, so the message is joined before the list is moved into the
// member.
BakeError::BakeError(std::vector<std::string> faults)
    : std::runtime_error(fmt::format("{}", fmt::join(faults, "\n"))), faults(std::move(faults)) {}

void ThrowIfAny(std::vector<std::string> faults) {
    if (faults.empty()) return;
    // std::unique drops only adjacent repeats, so sorting has to come first.
    std::ranges::sort(faults);
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    throw BakeError(std::move(faults));
}

}  // namespace bake
