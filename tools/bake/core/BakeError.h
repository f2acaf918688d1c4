#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// One or more faults in the content, each of which names its place.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& place, const std::string& message);
    explicit BakeError(std::vector<std::string> faults);

    const std::vector<std::string>& Faults() const { return faults; }

private:
    std::vector<std::string> faults;
};

/// Throws the faults, if there are any, sorted and without repeats.
void ThrowIfAny(std::vector<std::string> faults);

}  // namespace bake
