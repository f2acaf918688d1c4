#include "platform/video/Renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "platform/video/Png.h"

namespace {

constexpr int BYTES_PER_PIXEL = 4;
// A few, as every decode holds its file and its picture: with one for each picture a scene's pictures would all lie in
// memory at once, next to the uploaded copies.
constexpr int DECODING_THREADS = 3;
// The pictures for later that may lie decoded, waiting for their upload at one a frame, before no more are begun.
constexpr size_t MOST_WAITING_BYTES = 24 << 20;

// Each thread that decodes pictures would take a heap of its own, where a decoded picture, once uploaded, leaves its
// memory behind in pieces that the system never gets back: some 70 MB on a map. In the one heap it is used again. This
// holds only for threads that start later, so it is set as the program starts.
[[maybe_unused]] const int ONE_HEAP = mallopt(M_ARENA_MAX, 1);
// A block of 16 MB or more, such as a large decoded picture or the card's copy of one, has pages of its own that go
// back to the system as soon as it is let go of. Left to itself the heap would take such blocks in once the first has
// gone, and a scene's decoded pictures would stay in it, between the uploaded ones, until the heap is trimmed: some
// 30 MB more at the moment a kitchen loads. Smaller blocks stay in the heap, as fresh pages for each would slow the
// launch by a third.
[[maybe_unused]] const int BIG_ALONE = mallopt(M_MMAP_THRESHOLD, 16 << 20);

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
              "the engine's vertices are handed to SDL as they are");

template <class Visit>
void ForEachTexture(const DrawList& list, const Visit& visit) {
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture) visit(*batch.texture);
    }
    for (const Texture* texture : list.preloaded) visit(*texture);
}

}  // namespace

Renderer::Renderer(SDL_Window& window, bool waitsForDisplay)
    : renderer(SDL_CreateRenderer(&window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
      decoder(DECODING_THREADS, MOST_WAITING_BYTES) {
    if (!renderer) ThrowSdlError("cannot draw");
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer.get(), &info);
    Log::Info("Drawing with {}", info.name);
}

Vec2 Renderer::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

void Renderer::Draw(const DrawList& list) {
    if (std::exchange(sceneSerial, list.sceneSerial) != list.sceneSerial) ReleaseUnusedBy(list);
    FinishOneThatIsDecoded();
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture) BeginLoading(*batch.texture, true);
    }
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const DrawBatch& batch : list.batches) DrawOne(batch);
    // Only now, so that the pictures for later leave the processors to those that this frame waits for.
    for (const Texture* texture : list.preloaded) BeginLoading(*texture, false);
}

void Renderer::DrawOne(const DrawBatch& batch) {
    SDL_Texture* texture = batch.texture ? CopyOf(*batch.texture) : nullptr;
    if (batch.indices.empty() || (batch.texture && !texture)) return;

    const SDL_BlendMode blending = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), blending);
    }
    if (SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size())) != 0) {
        Log::Error("cannot draw a batch: {}", SDL_GetError());
    }
}

void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
    // A heap keeps the pages that pictures leave behind, and the pictures of the next scene fill only some of them:
    // some 80 MB in a kitchen. Once the pictures on their way have arrived, they go back to the system.
    if (hasLetGo && std::ranges::none_of(copies, [](const auto& entry) { return entry.second.decoding.valid(); })) {
        malloc_trim(0);
        hasLetGo = false;
    }
}

Screenshot Renderer::Capture() const {
    const Vec2 size = Size();
    Screenshot shot{static_cast<int>(size.x), static_cast<int>(size.y)};
    shot.pixels.resize(shot.width * shot.height);
    const int pitch = shot.width * static_cast<int>(sizeof(Screenshot::Pixel));
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot.pixels.data(), pitch) != 0) {
        ThrowSdlError("cannot read the screen");
    }
    return shot;
}

size_t Renderer::TextureBytes() {
    size_t total = 0;
    for (auto& [id, copy] : copies) {
        if (copy.decoding.valid()) FinishLoading(copy);
        total += copy.bytes;
    }
    return total;
}

void Renderer::BeginLoading(const Texture& texture, bool isForNow) {
    if (!texture.source || copies.contains(texture.id)) return;
    const auto decode = [&source = *texture.source, file = texture.file] {
        try {
            return ReadPng(source, file);
        } catch (const std::runtime_error& error) {
            Log::Error("cannot use the picture {}: {}", file, error.what());
            return SdlPtr<SDL_Surface>();
        }
    };
    copies[texture.id].decoding = decoder.Start(decode, isForNow);
}

void Renderer::FinishLoading(Copy& copy) {
    const SdlPtr<SDL_Surface> picture = copy.decoding.Take();
    if (picture) copy = Upload(picture->w, picture->h, picture->pixels, picture->pitch);
    hasLetGo = true;
}

/// No more than one a frame, as an upload takes a good part of a frame's time.
void Renderer::FinishOneThatIsDecoded() {
    for (auto& [id, copy] : copies) {
        if (copy.decoding.IsDecoded()) return FinishLoading(copy);
    }
}

SDL_Texture* Renderer::CopyOf(const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture.id);
    Copy& copy = entry->second;
    const int pitch = texture.width * BYTES_PER_PIXEL;
    if (copy.decoding.valid()) {
        FinishLoading(copy);
    } else if (isNew) {
        copy = Upload(texture.width, texture.height, texture.pixels.data(), pitch);
    } else if (copy.version != texture.version) {
        SDL_UpdateTexture(copy.texture.get(), nullptr, texture.pixels.data(), pitch);
    }
    copy.version = texture.version;
    return copy.texture.get();
}

Renderer::Copy Renderer::Upload(int width, int height, const void* pixels, int pitch) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        Log::Error("cannot use a picture of {} by {} pixels: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
    return {.texture = std::move(texture), .bytes = static_cast<size_t>(width) * height * BYTES_PER_PIXEL};
}

void Renderer::ReleaseUnusedBy(const DrawList& list) {
    std::set<int> used;
    ForEachTexture(list, [&](const Texture& texture) { used.insert(texture.id); });
    if (std::erase_if(copies, [&](const auto& entry) { return !used.contains(entry.first); }) == 0) return;
    // The last scene's pages go back before the next scene's pictures need pages of their own.
    malloc_trim(0);
    hasLetGo = true;
}
