#pragma once

#include <functional>
#include <string>
#include <vector>

/// A web server on this machine that works only while it is being served, so that a test stays on its virtual clock.
class LoopbackServer {
public:
    struct Request {
        std::string target;
        std::string head;
        std::string body;
    };

    /// The bytes to send back, after which the connection is closed. With none it is left open and silent.
    std::function<std::string(const Request&)> answer;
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
        std::string unsent;
        bool isAnswered = false;
    };

    void Receive(Connection& connection);
    static void Send(Connection& connection);

    int listener;
    int port;
    std::vector<Connection> connections;
};
