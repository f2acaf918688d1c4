/*
 * Presents a local folder through the same calls as a remote bucket. ListVersions hands out a
 * transfer that is finished from the start; ReadListing ignores the body it is given and reads the
 * folder itself.
 */
#include "platform/network/FolderBucket.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/files/FolderSource.h"

namespace {

/// The folder is at hand, so there is nothing to wait for.
class Immediate final : public Transfer {
    bool Work() override { return true; }
};

}  // namespace

std::string FolderBucket::Link() const {
    std::string link = "file://";
    for (const unsigned char c : std::filesystem::absolute(folder).string()) {
        // A space becomes %20. The byte is unsigned because std::isalnum is undefined for negative
        // values.
        link += std::isalnum(c) || c == '/' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return link + "/";
}

std::unique_ptr<Transfer> FolderBucket::ListVersions() { return std::make_unique<Immediate>(); }

std::optional<std::vector<ObjectVersion>> FolderBucket::ReadListing(const std::string&) const {
    std::vector<ObjectVersion> versions;
    // A folder that is not there counts as an empty bucket, not as a failed listing.
    if (!std::filesystem::is_directory(folder)) return versions;
    const FolderSource files(folder);
    for (const std::string& name : files.List()) {
        const std::string bytes = files.Read(name).value_or("");
        versions.push_back({name, fmt::format("{:016x}", std::hash<std::string>()(bytes)), true, std::ssize(bytes)});
    }
    return versions;
}
