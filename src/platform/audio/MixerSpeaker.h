#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/outside/Speaker.h"
#include "platform/system/Sdl.h"

class ResourceSource;
struct Mix_Chunk;

/// Plays through SDL_mixer, or silently where there is no sound device. The mixer streams only one tune at a time, so
/// to fade from one to another the tunes are held decoded like the effects, on two channels of their own.
/// Decoding them takes half a second, for which the launch does not wait: until then the speaker is silent.
class MixerSpeaker final : public Speaker {
public:
    explicit MixerSpeaker(const ResourceSource& resources);
    ~MixerSpeaker() override;

    void PlayEffect(const std::string& sound, float volume) override;
    void PlayMusic(const std::string& sound, float crossFadeSeconds) override;
    void SetMusicVolume(float volume) override;

    /// Once a frame: takes the sounds over when they are decoded, and begins a tune that was asked for meanwhile.
    void Update();
    void SetPaused(bool paused);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    /// By file.
    using Chunks = std::map<std::string, Chunk>;

    struct Tune {
        std::string sound;
        float crossFadeSeconds;
    };

    static Chunks DecodeAll(const ResourceSource& resources);
    bool IsReady() const { return isOpen && !decoding.valid(); }
    Mix_Chunk* Find(const std::string& sound) const;

    SdlSubsystem audio;
    bool isOpen = false;
    std::future<Chunks> decoding;
    Chunks chunks;
    std::optional<Tune> waitingTune;
    int musicChannel = 0;
    float musicVolume = 1;
};
