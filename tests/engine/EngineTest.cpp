/*
 * Runs an engine on documents held in memory and records what it does, so that tests can compare
 * the record. Define puts documents in files, StartScene starts a scene from them, Point and Tap
 * queue input, and Frames lets the engine work it off. Probes write to one static log, which Steps
 * empties as it reads. Logged lines gather in the fixture, whose end demands that none are left.
 */
#include "engine/EngineTest.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/draw/Camera.h"

REGISTER_COMPONENTS(Probe);

namespace {

// Keeps the bare payload, so expected errors carry no time or level. It takes no lock and refers
// to the fixture's list, so it must not outlive the fixture as the default logger.
class LineSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit LineSink(Lines& lines) : lines(lines) {}

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        lines.emplace_back(message.payload.begin(), message.payload.end());
    }
    void flush_() override {}

    Lines& lines;
};

}  // namespace

void Probe::Note(const std::string& step) {
    const std::string line = Object().name + " " + step;
    log.push_back(line);
    // The line is logged first, so whatever its reaction notes comes after it. Asking contains
    // keeps operator[] from inserting an empty function and calling it.
    if (reactions.contains(line)) reactions[line](*this);
}

void Probe::Describe(Fields& fields) {
    FIELDS(price, other, friends);
    OPERATION_WITH(Note, std::string);
}

EngineTest::EngineTest() {
    restoreLogger = [before = spdlog::default_logger()] { spdlog::set_default_logger(before); };
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("engine test", std::make_shared<LineSink>(errors)));
    Probe::log.clear();
    files = {{"a.png", ""}, {"b.png", ""}, {"sounds/ding.ogg", ""}};
    Define("sprites", R"({
        'square': {'texture': 'a.png', 'uv': [0, 0, 1, 1], 'size': 100, 'pivot': 0.5},
        'frame': {'texture': 'a.png', 'uv': [0, 0, 1, 1], 'size': 100, 'pivot': 0.5, 'slice': [20, 20, 20, 20]},
        'other': {'texture': 'b.png', 'uv': [0, 0, 1, 1], 'size': 100, 'pivot': 0.5}})");
    engine.emplace(Outside{.resources = this, .settings = this, .glyphs = this});
}

EngineTest::~EngineTest() {
    EXPECT_EQ(errors, Lines{});
    engine.reset();
    Probe::reactions.clear();
    // The sink writes to errors, so it must be out of use before that member dies.
    restoreLogger();
}

void EngineTest::Define(const std::string& path, std::string document) {
    std::ranges::replace(document, '\'', '"');
    files[path + ".json"] = document;
}

void EngineTest::Relaunch(std::uint64_t seed) {
    engine.reset();
    engine.emplace(Outside{.resources = this, .settings = this, .glyphs = this, .seed = seed});
}

void EngineTest::StartScene(const std::string& objects) {
    Define("Scenes/0", "{'name': 'Scene', 'children': [" + objects + "]}");
    engine->Start(0);
}

void EngineTest::Frames(int count, bool draws) {
    for (int i = 0; i < count; ++i) engine->Frame(FRAME, draws);
}

void EngineTest::Point(InputEvent::Kind kind, Vec2 world) { engine->Post({kind, Screen::FromWorld(world)}); }

void EngineTest::Tap(Vec2 world) {
    Point(InputEvent::Kind::POINTER_DOWN, world);
    Point(InputEvent::Kind::POINTER_UP, world);
    Frames();
}

Lines EngineTest::Steps(bool withFrameSteps) {
    Lines steps = std::exchange(Probe::log, {});
    // Endings are compared, so "late start" of an object named "late" stays.
    std::erase_if(steps, [&](const std::string& step) {
        return !withFrameSteps && (step.ends_with("update") || step.ends_with("late"));
    });
    return steps;
}

std::optional<std::string> EngineTest::Read(const std::string& file) const {
    return Has(file) ? std::optional(files.at(file)) : std::nullopt;
}

std::vector<std::string> EngineTest::List() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : files) names.push_back(name);
    return names;
}

const Glyph& EngineTest::Picture(Typeface face, char32_t character, int emPixels, int outlinePixels) {
    glyphsAsked.insert({face, character, emPixels, outlinePixels});  // no allocation for one asked before
    // One glyph is overwritten and returned by each call, so a result holds until the next call.
    // At 20 pixels to the em it measures 10 by 14.
    return glyph = {&glyphPage, {{0, 0}, {1, 1}}, {{0, 0}, Vec2(0.5f, 0.7f) * static_cast<float>(emPixels)}};
}
