#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldTypes.h"
#include "engine/scene/Event.h"

class Resources;

/// Turns a document into a tree of objects on the shelf. It builds the whole tree first and sets the fields afterwards,
/// so that references may point forwards, and from one document to another and back.
class DocumentReader {
public:
    /// Says whether an object or component is what a reference asks for.
    using Wanted = std::function<bool(Entity*)>;

    explicit DocumentReader(Resources& resources) : resources(resources) {}

    /// Makes `object` the document's root.
    void Build(const Value& document, SceneObject& object);
    void SetFields();

    Resources& Source() const { return resources; }
    Entity& Resolve(const std::string& path, SceneObject& from, const Wanted& wanted, const std::string& kind) const;
    Event::Binding Bind(const Value& binding, SceneObject& from) const;

private:
    struct Unread {
        Component* component;
        Value fields;
    };

    void BuildObject(const Value& description, SceneObject& object);
    void AddComponent(const Value& description, SceneObject& object);
    Entity* Locate(const std::string& path, SceneObject& from, const Wanted& wanted) const;
    Entity* LocateInOtherDocument(const std::string& path, const Wanted& wanted) const;
    /// The object's path from the root, for messages.
    std::string PlaceOf(const SceneObject& object) const;

    Resources& resources;
    SceneObject* root = nullptr;
    std::vector<Unread> unread;
};
