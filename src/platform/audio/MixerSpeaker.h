#pragma once

#include <map>
#include <memory>

#include "engine/outside/Speaker.h"
#include "platform/system/Sdl.h"

class ResourceSource;
struct Mix_Chunk;

/// Plays through SDL_mixer, or silently where there is no sound device. The mixer streams only one tune at a time, so
/// to fade from one to another the tunes are held decoded like the effects, on two channels of their own.
class MixerSpeaker final : public Speaker {
public:
    explicit MixerSpeaker(const ResourceSource& resources);
    ~MixerSpeaker() override;

    void PlayEffect(const std::string& sound, float volume) override;
    void PlayMusic(const std::string& sound, float crossFadeSeconds) override;
    void SetMusicVolume(float volume) override;

    void SetPaused(bool paused);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void Decode(const ResourceSource& resources, const std::string& file);
    Mix_Chunk* Find(const std::string& sound) const;

    SdlSubsystem audio;
    bool isOpen = false;
    /// By file.
    std::map<std::string, Chunk> chunks;
    int musicChannel = 0;
    float musicVolume = 1;
};
