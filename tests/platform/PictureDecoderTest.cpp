#include "platform/video/PictureDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

/// A picture whose width tells which one it is.
PictureDecoder::Decode PictureOfWidth(int width, std::atomic<int>* decodes = nullptr) {
    return [width, decodes] {
        if (decodes) ++*decodes;
        return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, 4, 32, SDL_PIXELFORMAT_RGBA32));
    };
}

// However many threads there are and however little may wait, every picture arrives, and it is the one asked for:
// those for later that no thread may begin are decoded by the one that takes them.
TEST(PictureDecoderTest, EveryPictureArrivesWhateverTheLimits) {
    struct Limits {
        int threads;
        size_t waitingLimit;
    };
    for (const Limits limits : {Limits{0, 0}, Limits{2, 1}, Limits{3, 1 << 20}}) {
        SCOPED_TRACE(testing::Message() << limits.threads << " threads, " << limits.waitingLimit << " bytes");
        PictureDecoder decoder(limits.threads, limits.waitingLimit);
        std::vector<PictureDecoder::Pending> pending;
        for (int width = 1; width <= 24; ++width)
            pending.push_back(decoder.Start(PictureOfWidth(width), width % 3 == 0));
        for (int width = 24; width >= 1; --width) {
            ASSERT_TRUE(pending[width - 1].valid());
            const SdlPtr<SDL_Surface> picture = pending[width - 1].Take();
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->w, width);
            EXPECT_FALSE(pending[width - 1].valid());
        }
        EXPECT_EQ(decoder.WaitingBytes(), 0u);
    }
}

// A picture that is let go of before any thread began it is never decoded; one that was decoded no longer counts as
// waiting, so that the pictures after it may begin.
TEST(PictureDecoderTest, LettingGoOfAPicture) {
    std::atomic<int> decodes = 0;
    {
        PictureDecoder decoder(0, 0);
        PictureDecoder::Pending pending = decoder.Start(PictureOfWidth(8, &decodes), true);
        pending = decoder.Start(PictureOfWidth(9, &decodes), false);
        EXPECT_EQ(pending.Take()->w, 9);
    }
    EXPECT_EQ(decodes, 1);

    PictureDecoder decoder(1, 1);
    PictureDecoder::Pending first = decoder.Start(PictureOfWidth(16), false);
    while (!first.IsDecoded()) std::this_thread::yield();
    EXPECT_EQ(decoder.WaitingBytes(), 16u * 4 * 4);
    first = {};
    EXPECT_EQ(decoder.WaitingBytes(), 0u);
    PictureDecoder::Pending second = decoder.Start(PictureOfWidth(2), false);
    while (!second.IsDecoded()) std::this_thread::yield();
    EXPECT_EQ(second.Take()->w, 2);
}

TEST(PictureDecoderTest, AFailedDecodeReachesTheTaker) {
    for (const int threads : {0, 2}) {
        PictureDecoder decoder(threads, 1 << 20);
        PictureDecoder::Pending pending =
            decoder.Start([]() -> SdlPtr<SDL_Surface> { throw std::logic_error("no picture"); }, true);
        EXPECT_THROW(pending.Take(), std::logic_error);
    }
}

}  // namespace
