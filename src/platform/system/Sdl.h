#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

/// Releases whatever SDL made.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws "`failure`: SDL's own reason".
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// A stream over bytes that outlive it, for a call of SDL's that closes the stream.
SDL_RWops* StreamOver(const std::string& bytes);

/// Keeps a part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return isRunning; }

private:
    std::uint32_t flags;
    bool isRunning = false;
};
