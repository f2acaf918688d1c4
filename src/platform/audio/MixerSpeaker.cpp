#include "platform/audio/MixerSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/outside/ResourceSource.h"
#include "platform/system/MutedConsole.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 24;
constexpr int MUSIC_CHANNELS = 2;
constexpr int EFFECT_GROUP = 1;
constexpr int EVERY_CHANNEL = -1;
constexpr int FOR_EVER = -1;

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

bool OpenDevice() {
    const MutedConsole muted;
    return Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0;
}

/// A free one, or else the one that has been playing longest.
int EffectChannel() {
    const int free = Mix_GroupAvailable(EFFECT_GROUP);
    return free >= 0 ? free : Mix_GroupOldest(EFFECT_GROUP);
}

}  // namespace

MixerSpeaker::MixerSpeaker(const ResourceSource& resources) : audio(SDL_INIT_AUDIO) {
    isOpen = audio.IsRunning() && OpenDevice();
    if (!isOpen) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(MUSIC_CHANNELS);
    Mix_GroupChannels(MUSIC_CHANNELS, CHANNELS - 1, EFFECT_GROUP);
    decoding = std::async(std::launch::async, DecodeAll, std::cref(resources));
}

MixerSpeaker::~MixerSpeaker() {
    if (decoding.valid()) chunks = decoding.get();
    chunks.clear();
    if (isOpen) Mix_CloseAudio();
    Mix_Quit();
}

/// All at once, because decoding holds up whatever is playing, and any call of the mixer.
MixerSpeaker::Chunks MixerSpeaker::DecodeAll(const ResourceSource& resources) {
    Chunks decoded;
    for (const std::string& file : resources.List()) {
        if (!file.starts_with("sounds/")) continue;
        const std::string bytes = resources.Read(file).value_or("");
        Chunk chunk(Mix_LoadWAV_RW(StreamOver(bytes), true), Mix_FreeChunk);
        if (!chunk) Log::Error("cannot read {}: {}", file, SDL_GetError());
        decoded.emplace(file, std::move(chunk));
    }
    return decoded;
}

void MixerSpeaker::Update() {
    if (!decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    chunks = decoding.get();
    if (waitingTune) PlayMusic(waitingTune->sound, waitingTune->crossFadeSeconds);
}

Mix_Chunk* MixerSpeaker::Find(const std::string& sound) const {
    const auto found = chunks.find("sounds/" + sound + ".ogg");
    return found == chunks.end() ? nullptr : found->second.get();
}

void MixerSpeaker::PlayEffect(const std::string& sound, float volume) {
    Mix_Chunk* effect = Find(sound);
    if (!effect) return;
    const int channel = EffectChannel();
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect, 0);
}

void MixerSpeaker::PlayMusic(const std::string& sound, float crossFadeSeconds) {
    if (!IsReady()) waitingTune = {sound, crossFadeSeconds};
    Mix_Chunk* tune = Find(sound);
    if (!tune) return;
    const int milliseconds = std::max(1, static_cast<int>(crossFadeSeconds * 1000));
    Mix_FadeOutChannel(musicChannel, milliseconds);

    // A fade works on the channel's volume, which leaves the tune's own for the player's setting.
    musicChannel = (musicChannel + 1) % MUSIC_CHANNELS;
    Mix_HaltChannel(musicChannel);
    Mix_Volume(musicChannel, MIX_MAX_VOLUME);
    Mix_VolumeChunk(tune, MixerVolume(musicVolume));
    Mix_FadeInChannel(musicChannel, tune, FOR_EVER, milliseconds);
}

void MixerSpeaker::SetMusicVolume(float volume) {
    musicVolume = volume;
    for (int channel = 0; IsReady() && channel < MUSIC_CHANNELS; ++channel) {
        if (Mix_Playing(channel)) Mix_VolumeChunk(Mix_GetChunk(channel), MixerVolume(volume));
    }
}

void MixerSpeaker::SetPaused(bool paused) {
    if (!IsReady()) return;
    if (paused) {
        Mix_Pause(EVERY_CHANNEL);
    } else {
        Mix_Resume(EVERY_CHANNEL);
    }
}
