/*
 * Keeps the scene as a tree in which each parent owns its children, and works out world placement
 * by walking up `parent`. A change of parent goes through `Detach` and `Adopt`, which move
 * ownership and the back pointer together. Creation, destruction and activity are left to the
 * stage, which is told through `Refresh` after a change of flag or parent.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    Stage& stage = Stage::Current();
    return &stage.Create(std::move(name), parent ? *parent : stage.Root());
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void SceneObject::SetActive(bool on) {
    activeSelf = on;
    Stage::Current().Refresh(*this);
}

void SceneObject::Destroy() { Stage::Current().DestroyLater(*this); }

void SceneObject::DestroyNow() { Stage::Current().DestroyNow(*this); }

void SceneObject::KeepAcrossScenes() {
    for (const SceneObject* above = this; above; above = above->parent) {
        // Already covered by its own flag or that of an object above, so it keeps its place in the
        // tree.
        if (above->survives) return;
    }
    SetParent(nullptr);
    // Set after the move, because `SetParent` clears the flag.
    survives = true;
}

// The stage's own holder objects are real parents in the tree but read as none here.
SceneObject* SceneObject::Parent() const { return Stage::Current().IsHolder(parent) ? nullptr : parent; }

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    SceneObject& holder = newParent ? *newParent : Stage::Current().Root();
    if (IsDestroyed() || &holder == parent) return;
    // `IsWithin` also counts the object itself, so neither it nor a descendant can become its
    // parent and close a cycle.
    if (holder.IsDestroyed() || holder.IsWithin(*this))
        throw std::logic_error("cannot put " + Path() + " under " + holder.Path());

    const bool keepsWorld = keepWorldPlacement && !holder.LocalToWorld().IsFlat();
    // Read before the move, while the old parent still defines it.
    const Vec2 position = Position();
    if (keepsWorld) {
        // World scale 2 under a holder of world scale 4 becomes local scale 0.5; rotation 90 under
        // 30 becomes 60.
        scale = WorldScale() / holder.WorldScale();
        rotation = WorldRotation() - holder.WorldRotation();
    }
    holder.Adopt(Detach());
    survives = false;
    // Needs the new parent in place, since it converts through that parent's transform and
    // anchors.
    if (keepsWorld) SetPosition(position);
    Stage::Current().Refresh(*this);
}

// Needs a parent. The pointer is moved out before its slot is erased, or the erasure would destroy
// this object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    children.push_back(std::move(child));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    SceneObject& holder = *parent;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts the siblings without this object: moving A in A, B, C to 1 gives B, A, C,
    // and 9 is clamped to 2.
    holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
    // `Detach` cleared the parent, so it is restored by hand.
    parent = &holder;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name == path) return child.get();
        if (slash == path.npos || child->name != path.substr(0, slash)) continue;
        // "A/B" looks for "B" below a child "A"; if that fails, the search goes on to later
        // children, which may share the name.
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::Search(std::string_view path) const {
    // Breadth first: the whole path is tried below each object in turn, so the start itself is
    // never the answer.
    for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
        if (Ref<SceneObject> found = open.front()->Find(path)) return found;
        for (const auto& child : open.front()->children) open.push_back(child.get());
    }
    return nullptr;
}

Vec2 SceneObject::Position() const { return parent ? parent->LocalToWorld()(LocalPosition()) : LocalPosition(); }

void SceneObject::SetPosition(Vec2 world) {
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse()(world) : world);
}

Vec2 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

float SceneObject::WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }

Affine SceneObject::LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    // The origin is the pivot: size 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
    return {-pivot * size, (1.f - pivot) * size};
}

Vec2 SceneObject::AnchorPoint() const {
    // Anchors 0.2 and 0.6 with pivot 0.5 give the point at share 0.4 of the parent's rectangle.
    return parent ? parent->LocalRect().At(anchors->min + (anchors->max - anchors->min) * pivot) : Vec2(0);
}

Component& SceneObject::AddComponent(const ComponentType& type) { return Stage::Current().Attach(*this, type); }
