/*
 * Runs each decode on a worker thread or on the thread that takes the picture, whichever claims
 * the job first. A queue and a `Pending` share the job, and its atomic flag lets just one side run
 * it. The outcome travels through a promise, exceptions included. The mutex is let go of while a
 * worker decodes. A `Pending` that holds a job must be gone before the decoder, as it calls back
 * into it.
 */
#include "platform/video/PictureDecoder.h"

#include <SDL.h>

#include <utility>

PictureDecoder::PictureDecoder(int threadCount, size_t waitingLimit) : waitingLimit(waitingLimit) {
    for (int thread = 0; thread < threadCount; ++thread) threads.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        // Under the lock, or a worker that has just checked the flag and is about to wait would
        // miss the wake-up. Decodes under way are finished; queued ones are not begun.
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    wakeUp.notify_all();
    for (std::thread& thread : threads) thread.join();
}

PictureDecoder::Pending PictureDecoder::Start(Decode decode, bool isForNow) {
    auto job = std::make_shared<Job>();
    job->decode = std::move(decode);
    Pending pending(*this, job);
    {
        const std::lock_guard lock(mutex);
        (isForNow ? forNow : forLater).push_back(std::move(job));
    }
    wakeUp.notify_one();
    return pending;
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex);
    while (const std::shared_ptr<Job> job = NextJob(lock)) {
        lock.unlock();
        if (job->Claim()) job->Run(&waitingBytes);
        lock.lock();
    }
}

/// None once the decoder stops.
std::shared_ptr<PictureDecoder::Job> PictureDecoder::NextJob(std::unique_lock<std::mutex>& lock) {
    // Jobs that their takers have run themselves are only thrown away.
    const auto dropClaimed = [](std::deque<std::shared_ptr<Job>>& jobs) {
        while (!jobs.empty() && jobs.front()->isClaimed) jobs.pop_front();
    };
    for (;;) {
        if (isStopping) return nullptr;
        dropClaimed(forNow);
        dropClaimed(forLater);
        std::deque<std::shared_ptr<Job>>* jobs = !forNow.empty() ? &forNow : nullptr;
        // Checked before the decode, so the limit can be overshot: with 24 MiB allowed and 16 MiB
        // waiting, another picture of 16 MiB still begins, and at 32 MiB the later ones stop.
        if (!jobs && !forLater.empty() && waitingBytes < waitingLimit) jobs = &forLater;
        if (jobs) {
            std::shared_ptr<Job> job = std::move(jobs->front());
            jobs->pop_front();
            return job;
        }
        wakeUp.wait(lock);
    }
}

void PictureDecoder::Job::Run(std::atomic<size_t>* waiting) {
    try {
        SdlPtr<SDL_Surface> picture = decode();
        // A taker that decodes for itself passes null, as its picture never waits. The bytes are
        // counted before the promise is kept, so `Taken` cannot subtract them first.
        if (waiting && picture) {
            waitingBytes = static_cast<size_t>(picture->pitch) * picture->h;
            *waiting += waitingBytes;
        }
        promise.set_value(std::move(picture));
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
}

void PictureDecoder::Taken(size_t bytes) {
    if (bytes == 0) return;
    {
        // Under the lock, so that a thread that has just found the limit reached does not miss the change.
        const std::lock_guard lock(mutex);
        waitingBytes -= bytes;
    }
    wakeUp.notify_all();
}

PictureDecoder::Pending::Pending(PictureDecoder& decoder, std::shared_ptr<Job> job)
    : decoder(&decoder), job(std::move(job)), result(this->job->promise.get_future()) {}

PictureDecoder::Pending& PictureDecoder::Pending::operator=(Pending&& other) noexcept {
    if (this != &other) {
        Drop();
        decoder = std::exchange(other.decoder, nullptr);
        job = std::move(other.job);
        result = std::move(other.result);
    }
    return *this;
}

bool PictureDecoder::Pending::IsDecoded() const {
    return job && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SdlPtr<SDL_Surface> PictureDecoder::Pending::Take() {
    if (job->Claim()) job->Run(nullptr);
    // Moved out first, so that this Pending is spent even if `get` throws.
    const std::shared_ptr<Job> taken = std::move(job);
    std::future<SdlPtr<SDL_Surface>> picture = std::move(result);
    picture.wait();
    decoder->Taken(taken->waitingBytes);
    return picture.get();
}

void PictureDecoder::Pending::Drop() {
    if (!job) return;
    // Claiming a job that no thread has begun makes the workers throw it away.
    if (!job->Claim()) {
        result.wait();
        decoder->Taken(job->waitingBytes);
    }
    job.reset();
    result = {};
}
