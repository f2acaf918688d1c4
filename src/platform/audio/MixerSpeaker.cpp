/*
 * Plays effects on a group of SDL_mixer channels and streams tunes through the mixer's music hook.
 * The constructor opens the device and starts a second thread that decodes the effects; `Update`
 * moves the result into `chunks`, and until then `Find` returns null and an effect is skipped. If
 * the device does not open, `tunes` stays empty and `decoding` invalid, so the later calls play
 * nothing.
 */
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
constexpr int EFFECT_CHANNELS = 22;
constexpr int EFFECT_GROUP = 1;
constexpr int EVERY_CHANNEL = -1;

// Clamped first: 0.5 gives 64 of 128, and 1.7 gives 128.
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

/// Longer than any effect: a sound of this length is played as a tune, and would take megabytes decoded.
constexpr double LONGEST_EFFECT_SECONDS = 10;

std::string FileOf(const std::string& sound) { return "sounds/" + sound + ".ogg"; }

void MixTunes(void* tunes, Uint8* stream, int bytes) { static_cast<TuneMixer*>(tunes)->Mix(stream, bytes); }

}  // namespace

MixerSpeaker::MixerSpeaker(const ResourceSource& resources) : resources(resources), audio(SDL_INIT_AUDIO) {
    isOpen = audio.IsRunning() && OpenDevice();
    if (!isOpen) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    Mix_GroupChannels(0, EFFECT_CHANNELS - 1, EFFECT_GROUP);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with other values than were asked for, and the tunes must be
    // converted to what it really takes.
    Mix_QuerySpec(&rate, &format, &channels);
    tunes.emplace(format, rate, channels);
    Mix_HookMusic(MixTunes, &*tunes);
    decoding = std::async(std::launch::async, DecodeEffects, std::cref(resources));
}

MixerSpeaker::~MixerSpeaker() {
    // Waits for the decoding thread, so that its chunks are freed while the mixer is still open.
    if (decoding.valid()) chunks = decoding.get();
    chunks.clear();
    if (isOpen) {
        // The hook holds a pointer to `tunes`, so it goes before that member is destroyed.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Mix_Quit();
}

/// All at once, because decoding holds up whatever is playing, and any call of the mixer.
MixerSpeaker::Chunks MixerSpeaker::DecodeEffects(const ResourceSource& resources) {
    Chunks decoded;
    for (const std::string& file : resources.List()) {
        if (!file.starts_with("sounds/")) continue;
        const std::string bytes = resources.Read(file).value_or("");
        // A file whose length cannot be read counts as 0 seconds, and is left to the loader to
        // accept or refuse.
        if (OggSeconds(bytes).value_or(0) > LONGEST_EFFECT_SECONDS) continue;
        Chunk chunk(Mix_LoadWAV_RW(StreamOver(bytes), true), Mix_FreeChunk);
        if (!chunk) Log::Error("cannot read {}: {}", file, SDL_GetError());
        // A chunk that failed is entered as null, which `Find` returns just as for an unknown
        // sound.
        decoded.emplace(file, std::move(chunk));
    }
    return decoded;
}

void MixerSpeaker::Update() {
    if (tunes) heldTunes = tunes->Collect();
    // A wait of 0 seconds is a mere poll. `get` leaves the future invalid, so the effects are
    // taken over once.
    if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        chunks = decoding.get();
    }
}

Mix_Chunk* MixerSpeaker::Find(const std::string& sound) const {
    const auto found = chunks.find(FileOf(sound));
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
    if (!tunes) return;
    const std::string file = FileOf(sound);
    std::optional<std::string> bytes = resources.Read(file);
    if (!bytes) return;
    if (!tunes->Play(std::move(*bytes), crossFadeSeconds)) return Log::Error("cannot read {}", file);
    heldTunes = tunes->Collect();
}

void MixerSpeaker::SetMusicVolume(float volume) {
    if (tunes) tunes->SetVolume(volume);
}

void MixerSpeaker::SetPaused(bool paused) {
    if (!isOpen) return;
    // An open device implies that `tunes` has a value. Tunes come in through the hook and not on a
    // channel, so `Mix_Pause` does not reach them.
    tunes->SetPaused(paused);
    if (paused) {
        Mix_Pause(EVERY_CHANNEL);
    } else {
        Mix_Resume(EVERY_CHANNEL);
    }
}
