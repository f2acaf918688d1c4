/*
 * Streams Ogg Vorbis tunes from memory into the mixer's audio. `Play` opens a tune on the game's
 * thread and adds it to `tunes`; `Mix`, on the mixer's thread, decodes and converts what it needs,
 * applies fade and volume, and marks a tune that has ended as finished. `Collect` and `Play` free
 * such tunes on the game's thread, so that `Mix` does not have to. One mutex guards the list, the
 * volume and the pause flag.
 */
#include "platform/audio/TuneMixer.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int FULL_VOLUME = SDL_MIX_MAXVOLUME;
constexpr int BITS_16 = 2;
constexpr int SIGNED = 1;
constexpr int EVERY_SECTION = -1;

/// The bytes of a file, read as if from the disk.
struct MemoryFile {
    const std::string& bytes;
    std::size_t position = 0;
};

std::size_t ReadFile(void* into, std::size_t size, std::size_t count, void* source) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    // Whole items only, as with `fread`: with 10 bytes left, a size of 4 and a count of 5 give 2
    // items and move on by 8 bytes. The `max` keeps a size of 0 from dividing by zero.
    const std::size_t items = std::min(count, (file.bytes.size() - file.position) / std::max<std::size_t>(size, 1));
    std::memcpy(into, file.bytes.data() + file.position, items * size);
    file.position += items * size;
    return items;
}

int SeekFile(void* source, ogg_int64_t offset, int whence) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    const ogg_int64_t from = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.position)
                                                  : static_cast<ogg_int64_t>(file.bytes.size());
    const ogg_int64_t to = from + offset;
    // The end itself is a valid place and beyond it is refused, so the subtraction in `ReadFile`
    // cannot wrap round.
    if (to < 0 || to > static_cast<ogg_int64_t>(file.bytes.size())) return -1;
    file.position = static_cast<std::size_t>(to);
    return 0;
}

long TellFile(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

// Without a close function, `ov_clear` leaves the bytes to their owner.
constexpr ov_callbacks FROM_MEMORY{ReadFile, SeekFile, nullptr, TellFile};

}  // namespace

std::optional<double> OggSeconds(const std::string& bytes) {
    MemoryFile file{bytes};
    OggVorbis_File ogg;
    if (ov_open_callbacks(&file, &ogg, nullptr, 0, FROM_MEMORY) != 0) return std::nullopt;
    const double seconds = ov_time_total(&ogg, EVERY_SECTION);
    ov_clear(&ogg);
    if (seconds < 0) return std::nullopt;
    return seconds;
}

/// A tune as it plays: its file, where the decoder stands in it, and how loud it is on its way in or out.
struct TuneMixer::Tune {
    explicit Tune(std::string bytes) : bytes(std::move(bytes)) {}
    ~Tune() {
        if (converter) SDL_FreeAudioStream(converter);
        if (isOpen) ov_clear(&ogg);
    }
    Tune(const Tune&) = delete;
    Tune& operator=(const Tune&) = delete;

    bool Open(std::uint16_t format, int rate, int channels) {
        isOpen = ov_open_callbacks(&file, &ogg, nullptr, 0, FROM_MEMORY) == 0;
        if (!isOpen) return false;
        const vorbis_info* info = ov_info(&ogg, EVERY_SECTION);
        // Turns the file's own rate and channels into the mixer's. What one call of `Read` leaves
        // over stays in here for the next.
        converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                       format, static_cast<Uint8>(channels), rate);
        return converter != nullptr;
    }

    /// The next `size` bytes, in the mixer's format, from the start again after the end. False if the file fails.
    bool Read(std::uint8_t* into, int size) {
        bool isAtStart = false;
        while (SDL_AudioStreamAvailable(converter) < size) {
            char block[4096];
            int section = 0;
            const long got =
                ov_read(&ogg, block, sizeof block, SDL_BYTEORDER == SDL_BIG_ENDIAN, BITS_16, SIGNED, &section);
            if (got == 0) {
                // A file without a sample would go round for ever.
                if (isAtStart || ov_pcm_seek(&ogg, 0) != 0) return false;
                // Set until samples arrive: a second end right after the rewind means an empty
                // file.
                isAtStart = true;
            } else if (got == OV_HOLE) {
                // A gap in the data is skipped, and playing goes on behind it.
                continue;
            } else if (got < 0 || SDL_AudioStreamPut(converter, block, static_cast<int>(got)) != 0) {
                return false;
            } else {
                isAtStart = false;
            }
        }
        return SDL_AudioStreamGet(converter, into, size) == size;
    }

    /// From 0 to 1.
    float Level() const {
        // Also covers a fade of 0 frames, which would divide by zero below.
        if (fadedFrames >= fadeFrames) return to;
        return from + (to - from) * static_cast<float>(fadedFrames) / static_cast<float>(fadeFrames);
    }

    void Fade(float target, long frames) {
        // Taken before `to` changes, so that a tune turned round in mid-fade goes on from where it
        // is: a quarter of the way in, it fades out from 0.25 and not from 1.
        from = Level();
        to = target;
        fadeFrames = frames;
        fadedFrames = 0;
        isFinished = target == 0 && frames == 0;
    }

    void Advance(long frames) {
        fadedFrames = std::min(fadeFrames, fadedFrames + frames);
        if (to == 0 && fadedFrames == fadeFrames) isFinished = true;
    }

    std::string bytes;
    // Refers to `bytes`, so it must be declared after it, and a `Tune` must stay where it is in
    // memory; the list therefore holds pointers.
    MemoryFile file{bytes};
    OggVorbis_File ogg{};
    bool isOpen = false;
    SDL_AudioStream* converter = nullptr;

    float from = 0;
    float to = 0;
    long fadeFrames = 0;
    long fadedFrames = 0;
    /// Faded out, or its file failed: it is silent until it is let go.
    bool isFinished = false;
};

// A frame is one sample for each channel: 16 bits in stereo make 16 / 8 * 2 = 4 bytes.
TuneMixer::TuneMixer(std::uint16_t format, int rate, int channels)
    : format(format),
      rate(rate),
      channels(channels),
      frameBytes(SDL_AUDIO_BITSIZE(format) / 8 * channels),
      volume(FULL_VOLUME) {}

TuneMixer::~TuneMixer() = default;

bool TuneMixer::Play(std::string file, float fadeSeconds) {
    auto tune = std::make_unique<Tune>(std::move(file));
    // Opened before the lock is taken, so a slow or failing file neither holds up the mixer nor
    // disturbs what plays.
    if (!tune->Open(format, rate, channels)) return false;
    const long frames = std::lround(std::max(0.0f, fadeSeconds) * static_cast<float>(rate));
    tune->Fade(1, frames);

    // What is cut is let go of outside the lock, so that the mixer does not wait for it.
    std::vector<std::unique_ptr<Tune>> cut;
    // Declared after `cut`, so it is released first and the tunes are destroyed after that.
    const std::lock_guard lock(mutex);
    for (std::unique_ptr<Tune>& playing : tunes) {
        if (playing->to == 0 || playing->isFinished) {
            cut.push_back(std::move(playing));
        } else {
            playing->Fade(0, frames);
        }
    }
    std::erase(tunes, nullptr);
    tunes.push_back(std::move(tune));
    return true;
}

void TuneMixer::SetVolume(float level) {
    const std::lock_guard lock(mutex);
    volume = static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * FULL_VOLUME));
}

void TuneMixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex);
    isPaused = paused;
}

void TuneMixer::Mix(std::uint8_t* stream, int bytes) {
    const std::lock_guard lock(mutex);
    if (isPaused) return;
    bytes -= bytes % frameBytes;
    if (std::ssize(scratch) < bytes) scratch.resize(static_cast<std::size_t>(bytes));
    for (const std::unique_ptr<Tune>& tune : tunes) {
        if (tune->isFinished) continue;
        if (!tune->Read(scratch.data(), bytes)) {
            tune->isFinished = true;
            continue;
        }
        // As a channel of the mixer is faded: the fade sets the volume of the whole piece.
        const int level = static_cast<int>(tune->Level() * FULL_VOLUME) * volume / FULL_VOLUME;
        // Adds to the audio that is there already. At a fade of 0.25 and a volume of 64, `level`
        // is 32 * 64 / 128 = 16.
        SDL_MixAudioFormat(stream, scratch.data(), format, static_cast<Uint32>(bytes), level);
        // Comes after the mixing, so this piece keeps the level at its start. With 4 bytes a
        // frame, 4096 bytes move the fade on by 1024 frames.
        tune->Advance(bytes / frameBytes);
    }
}

int TuneMixer::Collect() {
    std::vector<std::unique_ptr<Tune>> finished;
    const std::lock_guard lock(mutex);
    for (std::unique_ptr<Tune>& tune : tunes) {
        if (tune->isFinished) finished.push_back(std::move(tune));
    }
    std::erase(tunes, nullptr);
    return static_cast<int>(tunes.size());
}
