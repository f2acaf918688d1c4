/*
 * Takes the place of spdlog's default logger for as long as a recorder lives, and sorts what
 * arrives. The sink stores each message, then splits errors into expected and unexpected ones by
 * the texts given to ExpectError; Failures later joins the unexpected errors with the expectations
 * that were not met. The sink also holds the logger it displaced, which the destructor puts back,
 * so nested recorders must end in reverse order.
 */
#include "driver/LogRecorder.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace {

// Shared by the recorders of the process, and not reset when one of them ends.
bool anyHasFailed = false;

bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

class LogRecorder::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Read while the sink is built, which is before the constructor installs the new logger.
    std::shared_ptr<spdlog::logger> previousLogger = spdlog::default_logger();
    bool verbose = false;
    std::vector<std::string> lines;
    std::vector<std::string> expectations;
    std::vector<std::string> expectedErrors;
    std::vector<std::string> unexpectedErrors;

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        const std::string& line = lines.emplace_back(message.payload.begin(), message.payload.end());
        if (message.level >= spdlog::level::err) {
            NoteError(line);
        } else if (verbose || message.level == spdlog::level::warn) {
            fmt::print(stderr, "{}: {}\n", spdlog::level::to_string_view(message.level), line);
        }
    }

    void NoteError(const std::string& line) {
        // An expectation is not used up by a match, but it excuses only errors logged after it was
        // set. A repeated unexpected error is kept and printed once, though lines holds each copy.
        if (std::ranges::any_of(expectations, [&](const std::string& text) { return AnyContains({line}, text); })) {
            expectedErrors.push_back(line);
        } else if (std::ranges::count(unexpectedErrors, line) == 0) {
            unexpectedErrors.push_back(line);
            anyHasFailed = true;
            fmt::print(stderr, "error: {}\n", line);
        }
    }

    void flush_() override {}
};

LogRecorder::LogRecorder(bool verbose) : sink(std::make_shared<Sink>()) {
    sink->verbose = verbose;
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", sink));
}

LogRecorder::~LogRecorder() { spdlog::set_default_logger(sink->previousLogger); }

void LogRecorder::ExpectError(std::string text) { sink->expectations.push_back(std::move(text)); }

bool LogRecorder::Contains(std::string_view text) const { return AnyContains(sink->lines, text); }

const std::vector<std::string>& LogRecorder::Lines() const { return sink->lines; }

std::vector<std::string> LogRecorder::Failures() const {
    std::vector<std::string> failures = sink->unexpectedErrors;
    for (const std::string& text : sink->expectations) {
        if (!AnyContains(sink->expectedErrors, text)) failures.push_back("no error was logged that says: " + text);
    }
    return failures;
}

bool LogRecorder::AnyHasFailed() { return anyHasFailed; }
