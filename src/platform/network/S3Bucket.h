#pragma once

#include "engine/outside/Bucket.h"
#include "platform/network/CurlHttp.h"

/// A bucket of any S3-compatible service. Without an access key it is listed anonymously.
class S3Bucket final : public Bucket {
public:
    S3Bucket(CurlHttp& http, std::string link, Signature signature);

    std::string Link() const override { return address + "/"; }
    std::unique_ptr<Transfer> ListVersions() override;
    std::optional<std::vector<ObjectVersion>> ReadListing(const std::string& body) const override;

private:
    CurlHttp& http;
    std::string address;
    Signature signature;
};
