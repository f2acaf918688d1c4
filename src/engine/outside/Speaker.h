#pragma once

#include <string>

/// Plays the baked sounds; the sound "name" is the resource file "sounds/name.ogg". Volumes run from 0 to 1.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void PlayEffect(const std::string& sound, float volume) = 0;
    /// Loops a tune from its start, fading the one before it out meanwhile.
    virtual void PlayMusic(const std::string& sound, float crossFadeSeconds) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};
