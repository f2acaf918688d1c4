#pragma once

#include <algorithm>
#include <string>
#include <string_view>

/// Whether a link may be handed to the system: a web page or a store page, never a file or a program.
inline bool IsSafeLink(std::string_view link) {
    const bool hasSafeScheme =
        link.starts_with("http://") || link.starts_with("https://") || link.starts_with("market://");
    return hasSafeScheme && std::ranges::none_of(link, [](unsigned char character) { return character <= ' '; });
}

/// A link taken apart into what may be logged, shown and stored, and its own secrets.
struct LinkParts {
    /// Without the user, password, query and fragment.
    std::string open;
    /// "user:password@", or empty.
    std::string user;
    /// Without its "?", or empty.
    std::string query;
};

/// Reads scheme://[user[:password]@]host[:port][/path][?query][#fragment].
LinkParts SplitLink(std::string_view link);
