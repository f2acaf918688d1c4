#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/outside/Speaker.h"
#include "platform/audio/TuneMixer.h"
#include "platform/system/Sdl.h"

class ResourceSource;
struct Mix_Chunk;

/// Plays through SDL_mixer, or silently where there is no sound device. The effects are held decoded, so that they
/// start at once; decoding them takes a moment, for which the launch does not wait: until then they are silent. The
/// tunes are decoded as they play, on the mixer's own music stream.
class MixerSpeaker final : public Speaker {
public:
    explicit MixerSpeaker(const ResourceSource& resources);
    ~MixerSpeaker() override;

    void PlayEffect(const std::string& sound, float volume) override;
    void PlayMusic(const std::string& sound, float crossFadeSeconds) override;
    void SetMusicVolume(float volume) override;

    /// Once a frame: takes the effects over when they are decoded, and lets go of the tunes that have faded out.
    void Update();
    void SetPaused(bool paused);
    /// How many tunes are held: the one playing, and one fading out.
    int HeldTunes() const { return heldTunes; }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    /// By file.
    using Chunks = std::map<std::string, Chunk>;

    static Chunks DecodeEffects(const ResourceSource& resources);
    Mix_Chunk* Find(const std::string& sound) const;

    const ResourceSource& resources;
    SdlSubsystem audio;
    bool isOpen = false;
    std::future<Chunks> decoding;
    Chunks chunks;
    std::optional<TuneMixer> tunes;
    int heldTunes = 0;
};
