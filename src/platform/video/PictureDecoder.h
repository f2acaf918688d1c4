#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system/Sdl.h"

/// Decodes pictures on a few threads of its own: those that a frame draws from first, and those for later only while
/// the decoded pictures that wait to be taken stay under `waitingLimit` bytes, so that a scene's pictures do not all
/// lie in memory at once. A decode that no thread has begun is done by the thread that takes it.
class PictureDecoder {
    struct Job;

public:
    using Decode = std::function<SdlPtr<SDL_Surface>()>;

    /// One picture on its way. Letting go of it without taking it waits for a decode that has begun, as the decode may
    /// read from what the caller owns.
    class Pending {
    public:
        Pending() = default;
        Pending(Pending&& other) noexcept = default;
        Pending& operator=(Pending&& other) noexcept;
        ~Pending() { Drop(); }

        bool valid() const { return job != nullptr; }
        bool IsDecoded() const;
        /// Waits for the picture, or decodes it here if no thread has begun it. None if it could not be read.
        SdlPtr<SDL_Surface> Take();

    private:
        friend class PictureDecoder;
        Pending(PictureDecoder& decoder, std::shared_ptr<Job> job);
        void Drop();

        PictureDecoder* decoder = nullptr;
        std::shared_ptr<Job> job;
        std::future<SdlPtr<SDL_Surface>> result;
    };

    PictureDecoder(int threads, size_t waitingLimit);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// `isForNow` when a frame draws from the picture.
    Pending Start(Decode decode, bool isForNow);
    /// What the decoded pictures that no one has taken yet take up.
    size_t WaitingBytes() const { return waitingBytes; }

private:
    struct Job {
        Decode decode;
        std::promise<SdlPtr<SDL_Surface>> promise;
        std::atomic<bool> isClaimed = false;
        /// Set by a thread of the decoder's, before the promise is kept.
        size_t waitingBytes = 0;

        /// Whether this caller is the one to run it.
        bool Claim() { return !isClaimed.exchange(true); }
        /// Decodes, and keeps the promise with the picture or with what went wrong.
        void Run(std::atomic<size_t>* waiting);
    };

    void Work();
    std::shared_ptr<Job> NextJob(std::unique_lock<std::mutex>& lock);
    void Taken(size_t bytes);

    const size_t waitingLimit;
    std::atomic<size_t> waitingBytes = 0;
    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<std::shared_ptr<Job>> forNow;
    std::deque<std::shared_ptr<Job>> forLater;
    bool isStopping = false;
    std::vector<std::thread> threads;
};
