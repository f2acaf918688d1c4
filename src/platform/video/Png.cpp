#include "platform/video/Png.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/outside/ResourceSource.h"

namespace {

constexpr std::uint32_t LONGEST_SIDE = 4096;

/// The width and height in a PNG's header, if it is long enough to have one.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ClaimedSize(const std::string& png) {
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20, HEADER_BYTES = 24;
    if (png.size() < HEADER_BYTES) return {};
    const auto numberAt = [&](size_t offset) {
        std::uint32_t bigEndian = 0;
        png.copy(reinterpret_cast<char*>(&bigEndian), sizeof bigEndian, offset);
        return SDL_SwapBE32(bigEndian);
    };
    return std::pair{numberAt(WIDTH_AT), numberAt(HEIGHT_AT)};
}

/// A small file of a package can claim gigabytes of pixels, so the header is looked at before anything is unpacked.
bool HasReasonableSize(const std::string& png) {
    const auto size = ClaimedSize(png);
    return size && size->first <= LONGEST_SIDE && size->second <= LONGEST_SIDE;
}

}  // namespace

SdlPtr<SDL_Surface> ReadPng(const ResourceSource& source, const std::string& file) {
    const std::optional<std::string> png = source.Read(file);
    if (!png) throw std::runtime_error("no such file");
    if (!HasReasonableSize(*png)) throw std::runtime_error("not a PNG of a reasonable size");

    // The decoder would start by itself, but not safely on several threads at once.
    [[maybe_unused]] static const int STARTED = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* stream = StreamOver(*png);
    SdlPtr<SDL_Surface> picture(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture) ThrowSdlError("it cannot be decoded");
    return picture;
}

PictureSize PngPictures::Decode(const ResourceSource& source, const std::string& file) const {
    const SdlPtr<SDL_Surface> picture = ReadPng(source, file);
    return {picture->w, picture->h};
}

std::optional<PictureSize> PngPictures::Measure(const ResourceSource& source, const std::string& file) const {
    const std::optional<std::string> png = source.Read(file);
    const auto size = png ? ClaimedSize(*png) : std::nullopt;
    if (!size) return {};
    constexpr std::uint32_t MOST = std::numeric_limits<int>::max();
    return PictureSize{static_cast<int>(std::min(size->first, MOST)), static_cast<int>(std::min(size->second, MOST))};
}
