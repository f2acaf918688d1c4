#include "platform/network/S3Bucket.h"

#include <pugixml.hpp>

S3Bucket::S3Bucket(CurlHttp& http, std::string link, Signature signature)
    : http(http), address(std::move(link)), signature(std::move(signature)) {
    while (address.ends_with('/')) address.pop_back();
}

std::unique_ptr<Transfer> S3Bucket::ListVersions() {
    // Without the equals sign, libcurl signs another query than the service does.
    const HttpRequest request{.url = Link() + "?versions="};
    return signature.accessKey.empty() ? http.Send(request) : http.SendSigned(request, signature);
}

std::optional<std::vector<ObjectVersion>> S3Bucket::ReadListing(const std::string& body) const {
    pugi::xml_document document;
    if (!document.load_buffer(body.data(), body.size())) return std::nullopt;
    const pugi::xml_node listing = document.child("ListVersionsResult");
    if (!listing) return std::nullopt;

    std::vector<ObjectVersion> versions;
    for (const pugi::xml_node& entry : listing.children("Version")) {
        // A bucket that keeps no versions calls every one "null"; the object's hash tells them apart.
        const std::string id = entry.child_value("VersionId");
        versions.push_back({.key = entry.child_value("Key"),
                            .version = id == "null" ? entry.child_value("ETag") : id,
                            .isLatest = entry.child("IsLatest").text().as_bool(),
                            .size = static_cast<long>(entry.child("Size").text().as_llong())});
    }
    return versions;
}
