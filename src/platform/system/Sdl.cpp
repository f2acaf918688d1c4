/*
 * Ties what SDL hands out to C++ lifetimes: the deleters release its objects, and SdlSubsystem
 * pairs a successful start with one stop.
 */
#include "platform/system/Sdl.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/system/MutedConsole.h"

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(std::string_view failure) { throw std::runtime_error(std::string(failure) + ": " + SDL_GetError()); }

SDL_RWops* StreamOver(const std::string& bytes) {
    // The stream reads the string's own memory and copies nothing.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags(flags) {
    const MutedConsole muted;
    isRunning = SDL_InitSubSystem(flags) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of each subsystem, so a stop after a failed start could end it for
    // another holder.
    if (isRunning) SDL_QuitSubSystem(flags);
}
