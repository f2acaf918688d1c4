#pragma once

#include "engine/outside/Http.h"

/// What a request to an S3-compatible service is signed with.
struct Signature {
    std::string region;
    std::string accessKey;
    std::string secretKey;
};

/// Requests through libcurl, none of which waits for the network.
class CurlHttp final : public Http {
public:
    std::unique_ptr<Transfer> Send(const HttpRequest& request) override;
    /// A signed request follows no redirection.
    std::unique_ptr<Transfer> SendSigned(const HttpRequest& request, const Signature& signature);
};
