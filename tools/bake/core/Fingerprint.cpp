/*
 * Reduces a sequence of inputs to one SHA-256 name, which depends on their order.
 */
#include "bake/core/Fingerprint.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace bake {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

Digest Hash(std::string_view bytes) {
    Digest digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

}  // namespace

Fingerprint& Fingerprint::Add(std::string_view bytes) {
    // Each part becomes a digest of fixed length, so boundaries count: "ab" then "c" differs from
    // "a" then "bc".
    const Digest digest = Hash(bytes);
    digests.append(digest.begin(), digest.end());
    return *this;
}

std::string Fingerprint::Hex() const { return fmt::format("{:02x}", fmt::join(Hash(digests), "")); }

}  // namespace bake
