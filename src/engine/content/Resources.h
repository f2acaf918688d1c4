#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class ResourceSource;

/// The templates, data assets and sprites of one source: those shipped with the game, or a package. A package may
/// refer to what is shipped. Each document is read on first use and stays, so changes to a template last.
class Resources {
public:
    static Resources& Shipped();

    /// Throws a `ContentError` when the source's sprite index is broken.
    Resources(const ResourceSource& source, Resources* fallback);
    /// Handles to its templates read as empty from here on.
    ~Resources();

    /// The root object of a document, or its component of class `T`; empty when there is no such document. A broken
    /// document throws a `ContentError`.
    template <class T = SceneObject>
    Ref<T> Find(const std::string& path) {
        const Ref<SceneObject> root = FindDocument(path);
        if constexpr (std::same_as<T, SceneObject>) {
            return root;
        } else {
            return root ? root->template GetComponent<T>() : nullptr;
        }
    }

    /// As `Find`, but throws a `ContentError` instead of answering with nothing.
    template <class T = SceneObject>
    Ref<T> Load(const std::string& path) {
        Ref<T> found = Find<T>(path);
        if (!found) ThrowMissing(path, typeid(T));
        return found;
    }

    /// Empty when there is no such sprite.
    Sprite FindSprite(const std::string& name) const;
    /// Those of this source itself, by name.
    const std::map<std::string, Sprite>& OwnSprites() const { return sprites; }
    /// The textures that hold the sprites "<atlas>/..." of this source.
    std::set<const Texture*> PagesOf(const std::string& atlas) const;
    bool HasSound(const std::string& name) const;
    /// The paths of this source's own documents that begin with `prefix`.
    std::vector<std::string> Documents(const std::string& prefix = "") const;
    /// Reads a document anew, into a tree that the caller owns and that is not switched on yet.
    SceneObject& ReadFresh(const std::string& path);

private:
    Ref<SceneObject> FindDocument(const std::string& path);
    void ReadInto(SceneObject& root, const std::string& path);
    void ReadSpriteIndex();
    [[noreturn]] static void ThrowMissing(const std::string& path, const std::type_info& type);

    const ResourceSource& source;
    Resources* fallback;
    std::map<std::string, Sprite> sprites;
    std::map<std::string, Ref<SceneObject>> documents;
    int readingDepth = 0;
};
