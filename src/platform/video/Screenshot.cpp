/*
 * Writes a frame's pixels as a PNG through an SDL surface laid over them.
 */
#include "platform/video/Screenshot.h"

#include <SDL_image.h>

#include "platform/system/Sdl.h"

void Screenshot::Save(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels rather than copying them, and saving only reads them, which
    // is why the const may be cast away.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width,
                                                                         height, 24, pitch, SDL_PIXELFORMAT_RGB24));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}
