/*
 * Lists an S3-compatible bucket and turns links into addresses to request. The constructor splits
 * the configured link into address, user and query; Address puts the last two back on links below
 * the bucket. ListVersions starts the request, and ReadListing later parses the body of its
 * answer.
 */
#include "platform/network/S3Bucket.h"

#include "engine/outside/Links.h"

#include <pugixml.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// The parameters of both, in the order of their names, in which a signature takes them.
std::string JoinedQuery(const std::string& first, const std::string& second) {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const std::string& query : {first, second}) {
        for (size_t at = 0; at < query.size();) {
            // Without a further '&', the end is that of the query, and the step past it ends the
            // loop.
            const size_t end = std::min(query.find('&', at), query.size());
            const std::string parameter = query.substr(at, end - at);
            const size_t equals = std::min(parameter.find('='), parameter.size());
            // The value keeps its equals sign, so "versions=" and a bare "versions" each come out
            // as they went in.
            if (!parameter.empty()) parameters.emplace_back(parameter.substr(0, equals), parameter.substr(equals));
            at = end + 1;
        }
    }
    // Sorted as pairs, "a=1" comes before "a-b=2"; as whole strings they would change places,
    // since '-' is less than '='.
    std::ranges::sort(parameters);
    std::vector<std::string> joined;
    for (const auto& [name, value] : parameters) joined.push_back(name + value);
    return fmt::format("{}", fmt::join(joined, "&"));
}

}  // namespace

S3Bucket::S3Bucket(CurlHttp& http, const std::string& link, Signature signature)
    : http(http), signature(std::move(signature)) {
    LinkParts parts = SplitLink(link);
    address = std::move(parts.open);
    user = std::move(parts.user);
    query = std::move(parts.query);
    while (address.ends_with('/')) address.pop_back();
}

std::string S3Bucket::Address(const std::string& link) const { return Address(link, ""); }

std::string S3Bucket::Address(const std::string& link, const std::string& ownQuery) const {
    // Links elsewhere get neither the user nor the query. Link() ends in a slash, so "bucket-two/"
    // does not pass for "bucket/".
    if (!link.starts_with(Link())) return link;
    std::string full = link;
    if (!user.empty()) full.insert(full.find("://") + 3, user);
    const std::string wholeQuery = JoinedQuery(ownQuery, query);
    if (!wholeQuery.empty()) full += (link.find('?') == std::string::npos ? "?" : "&") + wholeQuery;
    return full;
}

std::unique_ptr<Transfer> S3Bucket::ListVersions() {
    // Without the equals sign, libcurl signs another query than the service does.
    const HttpRequest request{.url = Address(Link(), "versions=")};
    return signature.accessKey.empty() ? http.Send(request) : http.SendSigned(request, signature);
}

std::optional<std::vector<ObjectVersion>> S3Bucket::ReadListing(const std::string& body) const {
    pugi::xml_document document;
    if (!document.load_buffer(body.data(), body.size())) return std::nullopt;
    const pugi::xml_node listing = document.child("ListVersionsResult");
    // XML with another root, such as an error answer, is no listing; an empty bucket gives an
    // empty vector instead.
    if (!listing) return std::nullopt;

    std::vector<ObjectVersion> versions;
    for (const pugi::xml_node& entry : listing.children("Version")) {
        // A bucket that keeps no versions calls every one "null"; the object's hash tells them apart.
        const std::string id = entry.child_value("VersionId");
        // A missing IsLatest reads as false and a missing Size as 0.
        versions.push_back({.key = entry.child_value("Key"),
                            .version = id == "null" ? entry.child_value("ETag") : id,
                            .isLatest = entry.child("IsLatest").text().as_bool(),
                            .size = static_cast<long>(entry.child("Size").text().as_llong())});
    }
    return versions;
}
