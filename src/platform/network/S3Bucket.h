#pragma once

#include "engine/outside/Bucket.h"
#include "platform/network/CurlHttp.h"

/// A bucket of any S3-compatible service. Without an access key it is listed anonymously.
class S3Bucket final : public Bucket {
public:
    S3Bucket(CurlHttp& http, const std::string& link, Signature signature);

    std::string Link() const override { return address + "/"; }
    std::string Address(const std::string& link) const override;
    std::unique_ptr<Transfer> ListVersions() override;
    std::optional<std::vector<ObjectVersion>> ReadListing(const std::string& body) const override;

private:
    /// With its own query before the configured one.
    std::string Address(const std::string& link, const std::string& query) const;

    CurlHttp& http;
    /// The configured link without its user, password, query, fragment and final slashes.
    std::string address;
    /// "user:password@", or empty.
    std::string user;
    std::string query;
    Signature signature;
};
