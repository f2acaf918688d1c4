#pragma once

#include <string>

#include "engine/outside/Pictures.h"
#include "platform/system/Sdl.h"

class ResourceSource;

/// A PNG file as RGBA, on any thread. Throws when it is missing, broken or unreasonably large.
SdlPtr<SDL_Surface> ReadPng(const ResourceSource& source, const std::string& file);

class PngPictures final : public Pictures {
public:
    PictureSize Decode(const ResourceSource& source, const std::string& file) const override;
    std::optional<PictureSize> Measure(const ResourceSource& source, const std::string& file) const override;
};
