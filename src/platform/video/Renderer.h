#pragma once

#include <unordered_map>

#include "engine/draw/DrawList.h"
#include "platform/system/Sdl.h"
#include "platform/video/PictureDecoder.h"
#include "platform/video/Screenshot.h"

/// Draws the engine's lists into a window. A texture goes to the graphics card when a list first draws or preloads
/// it, and leaves it with the first scene that begins by doing neither.
/// Files are decoded side by side on a few other threads, and a frame waits only for those that it draws from.
class Renderer {
public:
    Renderer(SDL_Window& window, bool waitsForDisplay);

    /// In pixels, which on a dense display are more than the window's points.
    Vec2 Size() const;
    void Draw(const DrawList& list);
    void Present();
    /// What has been drawn since the last `Present`.
    Screenshot Capture() const;

    /// What the textures take up on the graphics card, once those that are on their way have arrived.
    size_t TextureBytes();
    void ReleaseTextures() { copies.clear(); }

private:
    struct Copy {
        SdlPtr<SDL_Texture> texture;  ///< None when the picture could not be read.
        int version = 0;
        size_t bytes = 0;
        /// Until the file has been uploaded.
        PictureDecoder::Pending decoding = {};
    };

    void DrawOne(const DrawBatch& batch);
    void BeginLoading(const Texture& texture, bool isForNow);
    void FinishLoading(Copy& copy);
    void FinishOneThatIsDecoded();
    SDL_Texture* CopyOf(const Texture& texture);
    Copy Upload(int width, int height, const void* pixels, int pitch);
    void ReleaseUnusedBy(const DrawList& list);

    SdlPtr<SDL_Renderer> renderer;
    /// Before the copies, whose decodes may still be on its threads.
    PictureDecoder decoder;
    std::unordered_map<int, Copy> copies;
    int sceneSerial = 0;
    /// Memory has been let go of since the heap was last trimmed.
    bool hasLetGo = false;
};
