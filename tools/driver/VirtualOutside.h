#pragma once

#include <string>
#include <vector>

#include "engine/outside/Calendar.h"
#include "engine/outside/Device.h"
#include "engine/outside/Speaker.h"

/// A calendar that goes only as the frames go, or as it is set. It starts on a Monday morning.
class VirtualCalendar final : public Calendar {
public:
    LocalTime Now() const override { return base + std::chrono::seconds(frames / FRAMES_PER_SECOND); }

    void Set(LocalTime time) {
        base = time;
        frames = 0;
    }
    void Tick() { ++frames; }

    static constexpr int FRAMES_PER_SECOND = 60;

private:
    LocalTime base = std::chrono::local_days(std::chrono::year(2025) / 3 / 3) + std::chrono::hours(10);
    long frames = 0;
};

/// Notes what would have been heard.
struct RecordingSpeaker final : Speaker {
    struct Effect {
        std::string sound;
        float volume;
    };

    std::vector<Effect> effects;
    /// Every tune that was begun; the last is playing.
    std::vector<std::string> tunes;
    float musicVolume = 1;

    void PlayEffect(const std::string& sound, float volume) override { effects.push_back({sound, volume}); }
    void PlayMusic(const std::string& sound, float) override { tunes.push_back(sound); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
};

/// Notes what the machine was asked for.
struct RecordingDevice final : Device {
    int targetFrameRate = 0;
    bool keepsScreenAwake = false;
    /// Every link that reached the machine.
    std::vector<std::string> links;
    std::string clipboard;
    bool takesText = false;

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void KeepScreenAwake() override { keepsScreenAwake = true; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetTextInput(bool isOn) override { takesText = isOn; }

protected:
    bool OpenPage(const std::string& link) override {
        links.push_back(link);
        return true;
    }
};
