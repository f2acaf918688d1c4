/*
 * Splits a link by position alone into its open part, user and query; the fragment is dropped.
 */
#include "engine/outside/Links.h"

LinkParts SplitLink(std::string_view link) {
    const size_t schemeEnd = link.find("://");
    const size_t hostAt = schemeEnd == link.npos ? 0 : schemeEnd + 3;
    const size_t pathAt = std::min(link.find_first_of("/?#", hostAt), link.size());
    // The last @ before the path ends the user, so a password may hold one itself, and an @
    // further on is ignored.
    const size_t userEnd = link.rfind('@', pathAt);
    const size_t queryAt = std::min(link.find_first_of("?#", pathAt), link.size());
    const size_t fragmentAt = std::min(link.find('#', queryAt), link.size());
    const bool hasUser = schemeEnd != link.npos && userEnd != link.npos && userEnd >= hostAt;
    const size_t openHostAt = hasUser ? userEnd + 1 : hostAt;

    LinkParts parts;
    parts.open = std::string(link.substr(0, hostAt)).append(link.substr(openHostAt, queryAt - openHostAt));
    // Keeps the closing @, whereas the query loses its question mark.
    if (hasUser) parts.user = link.substr(hostAt, openHostAt - hostAt);
    if (queryAt < fragmentAt) parts.query = link.substr(queryAt + 1, fragmentAt - queryAt - 1);
    return parts;
}
