/*
 * Finds an item by id, multiplies its volume by that of its category and passes both name and
 * volume to the speaker. An effect gets its volume once, as it starts. The current music is
 * remembered, so that later volume changes reach it.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/outside/Outside.h"
#include "engine/outside/Speaker.h"

REGISTER_COMPONENTS(AudioPlayer);

void AudioItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(id, sound, category);
    FIELDS(volume);
}

void AudioPlayer::Describe(Fields& fields) {
    FIELDS(items, crossFadeSeconds);
    OPERATION_WITH(Play, std::string);
}

void AudioPlayer::Play(const std::string& id) {
    const AudioItem* item = Item(id);
    // A silent item is not sent to the speaker at all.
    if (item && VolumeOf(*item) > 0) Outside::Get().speaker->PlayEffect(item->sound.name, VolumeOf(*item));
}

void AudioPlayer::PlayMusic(const std::string& id, bool restart) {
    const AudioItem* item = Item(id);
    // An unknown id leaves the current music playing.
    if (!item || (item == music && !restart)) return;
    music = item;
    Outside::Get().speaker->SetMusicVolume(VolumeOf(*music));
    Outside::Get().speaker->PlayMusic(music->sound.name, crossFadeSeconds);
}

void AudioPlayer::SetCategoryVolume(const std::string& category, float volume) {
    // Stored first, because VolumeOf reads it back from the map.
    categoryVolumes[category] = volume;
    if (music) Outside::Get().speaker->SetMusicVolume(VolumeOf(*music));
}

float AudioPlayer::CategoryVolume(const std::string& category) const {
    const auto found = categoryVolumes.find(category);
    // A category that was never set plays at full volume.
    return found == categoryVolumes.end() ? 1 : found->second;
}

const AudioItem* AudioPlayer::Item(const std::string& id) const {
    const auto found = std::ranges::find(items, id, &AudioItem::id);
    // Points into `items`, and the first of several equal ids wins.
    return found == items.end() ? nullptr : &*found;
}
