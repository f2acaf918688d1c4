/*
 * Finds the sprites and documents of one source and turns to the fallback for those it lacks. The
 * constructor reads the whole sprite index, whereas a document is read when first asked for and
 * its root kept in `documents`. `FindDocument` and `ReadFresh` both make a root on the current
 * stage's shelf and have `ReadInto` fill it, first building the objects and then setting their
 * fields. One document can lead to the reading of another in the middle of this, which is why
 * `readingDepth` is shared by all reads.
 */
#include "engine/content/Resources.h"

#include <fmt/core.h>

#include "engine/content/DocumentReader.h"
#include "engine/content/Json.h"
#include "engine/draw/DrawList.h"
#include "engine/outside/ResourceSource.h"
#include "engine/scene/Stage.h"

namespace {

const std::string SPRITE_INDEX = "sprites.json";
const std::string EXTENSION = ".json";
/// Of documents that refer to further documents.
constexpr int LONGEST_CHAIN = 32;

struct IndexedSprite {
    std::string texture;
    std::vector<float> uv;
    Vec2 size, pivot;
    // Four zeros, so that an entry without a slice passes the check for four numbers in
    // `ReadSpriteIndex`.
    std::vector<float> slice{0, 0, 0, 0};

    void Describe(Fields& fields) {
        REQUIRED_FIELDS(texture, uv, size, pivot);
        FIELDS(slice);
    }
};

SceneObject& NewRoot(const std::string& path) {
    // "ui/menu/Pause" gives "Pause". Without a slash, `rfind` answers `npos`, which wraps to 0
    // when 1 is added, and the whole path becomes the name.
    return *SceneObject::Create(path.substr(path.rfind('/') + 1), &Stage::Current().Shelf());
}

}  // namespace

Resources::Resources(const ResourceSource& source, Resources* fallback) : source(source), fallback(fallback) {
    if (source.Has(SPRITE_INDEX)) ReadSpriteIndex();
}

Resources::~Resources() {
    for (const auto& [path, root] : documents) {
        // The handle is empty if the object was destroyed elsewhere or its document failed to
        // read.
        if (root) root->DestroyNow();
    }
}

void Resources::ReadSpriteIndex() {
    const auto index = FromJson<std::map<std::string, IndexedSprite>>(source.Read(SPRITE_INDEX).value_or(""));
    if (!index) throw ContentError(SPRITE_INDEX + " cannot be read");

    std::map<std::string, std::shared_ptr<Texture>> textures;
    for (const auto& [name, entry] : *index) {
        // A reference into the map, so the texture made below is found again by later entries with
        // the same file. Sprites of one file thus share one `Texture`, and `PagesOf` counts it
        // once.
        std::shared_ptr<Texture>& texture = textures[entry.texture];
        if (entry.uv.size() != 4 || entry.slice.size() != 4 || (!texture && !source.Has(entry.texture))) {
            throw ContentError(fmt::format("{}: \"{}\" is broken", SPRITE_INDEX, name));
        }
        if (!texture) {
            texture = std::make_shared<Texture>();
            texture->source = &source;
            texture->file = entry.texture;
        }
        const Rect uv{{entry.uv[0], entry.uv[1]}, {entry.uv[2], entry.uv[3]}};
        const Slice slice{entry.slice[0], entry.slice[1], entry.slice[2], entry.slice[3]};
        sprites.emplace(name,
                        std::make_shared<SpriteData>(SpriteData{name, texture, uv, entry.size, entry.pivot, slice}));
    }
}

Sprite Resources::FindSprite(const std::string& name) const {
    const auto found = sprites.find(name);
    if (found != sprites.end()) return found->second;
    return fallback ? fallback->FindSprite(name) : Sprite();
}

std::set<const Texture*> Resources::PagesOf(const std::string& atlas) const {
    // The slash keeps the atlas "ui" from matching a sprite such as "ui2/button".
    const std::string prefix = atlas + "/";
    std::set<const Texture*> pages;
    for (const auto& [name, sprite] : sprites) {
        if (name.starts_with(prefix)) pages.insert(sprite->texture.get());
    }
    return pages;
}

bool Resources::HasSound(const std::string& name) const {
    // Handed down to the `Resources` without a fallback, whose source alone is looked in.
    return fallback ? fallback->HasSound(name) : source.Has("sounds/" + name + ".ogg");
}

std::vector<std::string> Resources::Documents(const std::string& prefix) const {
    std::vector<std::string> paths;
    for (const std::string& file : source.List()) {
        if (file == SPRITE_INDEX || !file.starts_with(prefix) || !file.ends_with(EXTENSION)) continue;
        paths.push_back(file.substr(0, file.size() - EXTENSION.size()));
    }
    return paths;
}

Ref<SceneObject> Resources::FindDocument(const std::string& path) {
    // An entry whose handle has become empty counts as unknown, so a document that failed or was
    // destroyed is read again.
    if (const auto known = documents.find(path); known != documents.end() && known->second) return known->second;
    if (!source.Has(path + EXTENSION)) return fallback ? fallback->FindDocument(path) : nullptr;

    // Known before it is read, so that a document it refers to can refer back.
    const Ref<SceneObject> root = documents[path] = &NewRoot(path);
    ReadInto(*root, path);
    return root;
}

SceneObject& Resources::ReadFresh(const std::string& path) {
    SceneObject& root = NewRoot(path);
    ReadInto(root, path);
    return root;
}

void Resources::ReadInto(SceneObject& root, const std::string& path) {
    ++readingDepth;
    try {
        // Counts reads under way inside one another: 32 are allowed and the 33rd throws. Documents
        // that refer back to one another need not get this far, as `FindDocument` answers with the
        // root already begun.
        if (readingDepth > LONGEST_CHAIN) throw ContentError("documents refer to one another without end");
        const std::optional<std::string> text = source.Read(path + EXTENSION);
        if (!text) throw ContentError("cannot be read");
        DocumentReader reader(*this);
        reader.Build(Value::Parse(*text), root);
        reader.SetFields();
        --readingDepth;
    } catch (const ContentError& error) {
        --readingDepth;
        // Takes the half-built tree down, which also empties its handle in `documents`.
        root.DestroyNow();
        throw error.Within(path);
    }
}

void Resources::ThrowMissing(const std::string& path, const std::type_info& type) {
    throw ContentError(fmt::format("no {} in the resource \"{}\"", TypeName(type), path));
}
