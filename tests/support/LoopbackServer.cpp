/*
 * Answers HTTP requests over loopback without blocking, so that nothing moves between two calls of
 * `Serve`. One `Serve` accepts whoever is waiting, then takes each connection as far as it can
 * get: read, parse, ask `answer`, send, close. What is unfinished stays in the connection's
 * `received` and `unsent` for the next call. Complete requests are also kept in `requests`, in the
 * order in which they were completed.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

std::string LoopbackServer::Reply(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port is left at 0, so the system picks a free one, and `getsockname` then overwrites
    // `address` with the port that was picked.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, anyAddress, size) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, anyAddress, &size) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const Connection& connection : connections) close(connection.socket);
    close(listener);
}

std::string LoopbackServer::Address() const { return fmt::format("http://127.0.0.1:{}", port); }

void LoopbackServer::Serve() {
    // The listener does not block, so `accept4` returns -1 once nobody is waiting, which ends the
    // loop.
    for (int socket; (socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        connections.push_back({socket});
    for (Connection& connection : connections) {
        if (!connection.request) Receive(connection);
        if (connection.request && !connection.isAnswered) {
            connection.unsent = answer(*connection.request);
            connection.isAnswered = !connection.unsent.empty();
        }
        if (connection.unsent.empty()) continue;
        // A pace of 0 holds the answer back this time, but the call still counts in `serves`.
        Send(connection, pace ? pace(*connection.request, connection.serves++) : connection.unsent.size());
    }
    std::erase_if(connections, [](const Connection& connection) { return connection.socket < 0; });
}

void LoopbackServer::Receive(Connection& connection) {
    std::string& text = connection.received;
    char bytes[4096];
    for (ssize_t count; (count = read(connection.socket, bytes, sizeof bytes)) > 0;) text.append(bytes, count);

    const size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == text.npos) return;
    // For "GET /a HTTP/1.1" the first space is at 3, so the target starts at 4 and runs to the
    // space at 6: "/a".
    const size_t target = text.find(' ') + 1;
    const Request request{text.substr(target, text.find(' ', target) - target), text.substr(0, headEnd),
                          text.substr(headEnd + 4), received};
    const size_t length = request.head.find("Content-Length:");
    // With part of the body still to come, `request` stays unset and the text is kept, so the next
    // `Serve` parses it again from the start.
    if (length != text.npos &&
        request.body.size() < std::stoul(request.head.substr(request.head.find(':', length) + 1)))
        return;

    ++received;
    requests.push_back(request);
    connection.request = request;
}

void LoopbackServer::Send(Connection& connection, size_t bytes) {
    if (bytes == 0) return;
    const ssize_t sent =
        send(connection.socket, connection.unsent.data(), std::min(bytes, connection.unsent.size()), MSG_NOSIGNAL);
    if (sent < 0 && errno == EAGAIN) return;
    // A failure other than a full socket buffer drops the rest of the answer, so the connection is
    // closed as if all had been sent. The -1 left in `socket` is what `Serve` removes it by.
    connection.unsent.erase(0, sent < 0 ? std::string::npos : sent);
    if (connection.unsent.empty()) close(std::exchange(connection.socket, -1));
}
