#pragma once

#include <fcntl.h>
#include <unistd.h>

/// Drops what is written to standard error while it lives. The system's libraries complain there, at length, of every
/// display and sound card that SDL looks for in vain.
class MutedConsole {
public:
    MutedConsole() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedConsole() {
        dup2(console, STDERR_FILENO);
        close(console);
    }
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;

private:
    int console = dup(STDERR_FILENO);
};
