#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// How long an Ogg Vorbis file plays, or nothing if it cannot be read.
std::optional<double> OggSeconds(const std::string& bytes);

/// Plays tunes by decoding their Ogg Vorbis files a little ahead of the speakers, so that a tune of a minute holds its
/// file and not ten megabytes of samples. One tune fades into the next; at most two sound at once. Every call but `Mix`
/// comes from the game's thread.
class TuneMixer {
public:
    /// Mixes into audio of SDL's `format`, at `rate` frames a second of `channels` samples.
    TuneMixer(std::uint16_t format, int rate, int channels);
    ~TuneMixer();
    TuneMixer(const TuneMixer&) = delete;
    TuneMixer& operator=(const TuneMixer&) = delete;

    /// Loops the tune in `file` from its start, fading it in over `fadeSeconds` while the others fade out over the
    /// same time; a tune that was already fading out stops. False, with nothing changed, if the file cannot be read.
    bool Play(std::string file, float fadeSeconds);
    /// From 0 to 1, for every tune.
    void SetVolume(float volume);
    /// A paused tune neither sounds nor moves on.
    void SetPaused(bool paused);

    /// Adds what the tunes play next to `bytes` bytes of audio. From the mixer's thread.
    void Mix(std::uint8_t* stream, int bytes);
    /// Lets go of the tunes that have faded out, and tells how many are left.
    int Collect();

private:
    struct Tune;

    std::uint16_t format;
    int rate;
    int channels;
    int frameBytes;

    std::mutex mutex;
    std::vector<std::unique_ptr<Tune>> tunes;
    int volume;
    bool isPaused = false;
    std::vector<std::uint8_t> scratch;
};
