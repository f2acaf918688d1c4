#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/outside/Glyphs.h"
#include "engine/outside/ResourceSource.h"
#include "engine/outside/Settings.h"

using Lines = std::vector<std::string>;

/// Writes down every step it takes, as "name step", and can be told to do something in one of them.
class Probe final : public Component {
public:
    static inline Lines log;
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    int price = 0;
    Ref<SceneObject> other;
    std::vector<Ref<Probe>> friends;

    void Note(const std::string& step);
    void Describe(Fields& fields) override;
    using Component::Listen;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPointerDown() override { Note("down"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerClick() override { Note("click"); }
};

/// An engine on documents written in the test, in JSON with single quotes. It has the sprites "square" (100 pixels),
/// "frame" (the same with slices of 20) and "other" (on a second texture), and letters half an em wide.
class EngineTest : public testing::Test, private ResourceSource, private Glyphs, private Settings {
protected:
    static constexpr float FRAME = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    void Define(const std::string& path, std::string document);
    /// A new engine on the same documents, whose luck comes from this seed.
    void Relaunch(std::uint64_t seed);
    /// Starts a scene with these objects, which are separated by commas.
    void StartScene(const std::string& objects);
    void Frames(int count = 1, bool draws = false);
    void Point(InputEvent::Kind kind, Vec2 world);
    void Tap(Vec2 world);

    SceneObject& Named(const std::string& name) { return *engine->Root().Search(name); }
    template <class T>
    T& The(const std::string& name) {
        return *Named(name).GetComponent<T>();
    }
    /// What the probes have noted since the last call, but for the steps of every frame unless asked.
    static Lines Steps(bool withFrameSteps = false);
    /// The errors logged since the last call. Any that no test takes fail it.
    Lines Errors() { return std::exchange(errors, {}); }

    std::optional<Engine> engine;
    int commits = 0;
    /// Every glyph asked for, as face, character, pixels to the em and outline pixels.
    std::set<std::tuple<Typeface, char32_t, int, int>> glyphsAsked;

private:
    bool Has(const std::string& file) const override { return files.contains(file); }
    std::optional<std::string> Read(const std::string& file) const override;
    std::vector<std::string> List() const override;

    float Advance(Typeface, char32_t, char32_t) override { return 0.5f; }
    const Glyph& Picture(Typeface face, char32_t character, int emPixels, int outlinePixels) override;

    std::optional<SettingValue> Get(const std::string&) const override { return std::nullopt; }
    void Set(const std::string&, SettingValue) override {}
    void Delete(const std::string&) override {}
    void DeleteAll() override {}
    void Commit() override { ++commits; }

    std::map<std::string, std::string> files;
    Texture glyphPage;
    Glyph glyph;
    Lines errors;
    std::function<void()> restoreLogger;
};
