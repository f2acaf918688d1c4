#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "driver/Driver.h"

namespace CLI {
class App;
}

/// One thing that the playtest program can do. Each lives in a file of its own and registers itself there.
class Command {
public:
    struct Entry {
        std::string name;
        std::string description;
        std::unique_ptr<Command> command;
    };

    virtual ~Command() = default;

    virtual void AddOptions(CLI::App& options) = 0;
    /// Throws to fail. An error in the game's log fails the program too.
    virtual void Run(const DriverOptions& options) = 0;

    static std::vector<Entry>& All() {
        static std::vector<Entry> entries;
        return entries;
    }

    template <class T>
    static bool Register(std::string name, std::string description) {
        All().push_back({std::move(name), std::move(description), std::make_unique<T>()});
        return true;
    }
};

#define REGISTER_COMMAND(Class, name, description) \
    static const bool REGISTERED = Command::Register<Class>(name, description)
