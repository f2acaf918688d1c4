#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A web server on this machine that works only while it is being served, so that a test stays on its virtual clock.
class LoopbackServer {
public:
    struct Request {
        std::string target;
        std::string head;
        std::string body;
        /// How many requests came before it.
        int number = 0;
    };

    /// The bytes to send back, after which the connection is closed. With none the connection stays silent, and the
    /// request is asked about again at the next `Serve`.
    std::function<std::string(const Request&)> answer;
    /// How many bytes of the answer may go out at a `Serve`, the how-manieth since the answer this is (from 0);
    /// without one, all of them.
    std::function<size_t(const Request&, int serve)> pace;
    std::vector<Request> requests;

    static std::string Reply(const std::string& body, int status = 200);

    LoopbackServer();
    ~LoopbackServer();

    std::string Address() const;
    /// Does whatever can be done without waiting.
    void Serve();

private:
    struct Connection {
        int socket;
        std::string received;
        std::optional<Request> request;
        std::string unsent;
        bool isAnswered = false;
        int serves = 0;
    };

    void Receive(Connection& connection);
    static void Send(Connection& connection, size_t bytes);

    int listener;
    int port;
    int received = 0;
    std::vector<Connection> connections;
};
