#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

class Component;

/// Where an interface element hangs in its parent's rectangle, as shares of it from the bottom left. When the two
/// points differ, the element stretches with its parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A named place in the scene's tree, with components that give it a look and a behaviour.
class SceneObject final : public Entity {
public:
    /// A new, empty, active object; without a parent it stands at the top of the current scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    std::string name;
    /// The names from the top down, as "Restaurant/Fryers/Fryer 0".
    std::string Path() const;

    // Life cycle

    /// Its own flag, whatever its parents are.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its parents are switched on. A template never is.
    bool IsActive() const { return active; }
    void SetActive(bool on);
    /// Destroys it and its children at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Lets it and its children survive scene switches.
    void KeepAcrossScenes();

    // Tree

    /// None at the top of the scene.
    SceneObject* Parent() const;
    /// Makes it the last child of `newParent`. Under a parent of scale 0 the local placement is kept in any case.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The child of that name, or the descendant at "A/B".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The shallowest descendant of that name, or at a path that starts with it.
    Ref<SceneObject> Search(std::string_view path) const;

    // Placement. Local values are in the parent's units; rotations are degrees anticlockwise.

    Vec2 LocalPosition() const { return anchors ? offset + AnchorPoint() : offset; }
    void SetLocalPosition(Vec2 position) { offset = anchors ? position - AnchorPoint() : position; }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 newScale) { scale = newScale; }
    void SetLocalScale(float uniform) { scale = Vec2(uniform); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = degrees; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Affine LocalToParent() const { return Affine::Of(LocalPosition(), rotation, scale); }
    Affine LocalToWorld() const;

    // The rectangle of an interface element.

    /// Without anchors the offset is measured from the parent's origin.
    std::optional<Anchors> anchors;
    /// From the anchors to the pivot.
    Vec2 offset{0};
    /// The size, less what the anchors span.
    Vec2 sizeDelta{0};
    /// Where the origin lies in the rectangle, as a share of it from the bottom left.
    Vec2 pivot{0.5f};

    Vec2 Size() const { return sizeDelta + AnchorSpan(); }
    void SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld()(LocalRect()); }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ComponentType::Of<T>()));
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// On this object or the first below it, switched off or not.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template GetComponentInChildren<T>();
        }
        return found;
    }

    /// On this object and all below it, switched off or not, in the order of the tree.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        ForEachComponent([&](auto& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    /// Visits the components of this object and all below it. The visit must leave the tree as it is.
    template <class Visit>
    void ForEachComponent(const Visit& visit) const {
        for (const auto& component : components) visit(*component);
        for (const auto& child : children) child->ForEachComponent(visit);
    }

private:
    friend class Stage;

    explicit SceneObject(std::string name);

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const { return anchors && parent ? (anchors->max - anchors->min) * parent->Size() : Vec2(0); }
    std::unique_ptr<SceneObject> Detach();
    void Adopt(std::unique_ptr<SceneObject> child);

    Vec2 scale{1};
    float rotation = 0;
    bool activeSelf = true;
    bool active = false;
    bool survives = false;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};
