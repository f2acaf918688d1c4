#pragma once

#include <algorithm>
#include <string_view>

/// Whether a link may be handed to the system: a web page or a store page, never a file or a program.
inline bool IsSafeLink(std::string_view link) {
    const bool hasSafeScheme =
        link.starts_with("http://") || link.starts_with("https://") || link.starts_with("market://");
    return hasSafeScheme && std::ranges::none_of(link, [](unsigned char character) { return character <= ' '; });
}
