#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The name of a baked sound; content that names a missing one fails the build.
struct Sound {
    std::string name;
};

struct AudioItem {
    std::string id;
    Sound sound;
    std::string category;
    float volume = 1;

    void Describe(Fields& fields);
};

/// Plays named items, each in a category with a volume of its own. An id that it does not know plays nothing.
class AudioPlayer final : public Component {
public:
    std::vector<AudioItem> items;
    float crossFadeSeconds = 1;

    void Play(const std::string& id);
    /// Fades over to the item and loops it. If it is the current music already, it plays on unless `restart` is set.
    void PlayMusic(const std::string& id, bool restart = false);
    void SetCategoryVolume(const std::string& category, float volume);
    float CategoryVolume(const std::string& category) const;

    void Describe(Fields& fields) override;

private:
    const AudioItem* Item(const std::string& id) const;
    float VolumeOf(const AudioItem& item) const { return item.volume * CategoryVolume(item.category); }

    std::map<std::string, float> categoryVolumes;
    const AudioItem* music = nullptr;
};
