/*
 * Turns a document into objects in two phases. Build creates the objects, places them and adds
 * their components, queueing each component with its description in `unread`; SetFields then fills
 * all of these and validates them afterwards. While fields are read, references and event calls
 * come back through Resolve and Bind, which search from the component's own object. Locate chooses
 * the kind of search by the first character of the path. Errors are given the place of their
 * object as they leave.
 */
#include "engine/content/DocumentReader.h"

#include <fmt/core.h>

#include "engine/content/OperationCall.h"
#include "engine/content/RecordReader.h"
#include "engine/content/Resources.h"

namespace {

/// What a document says about an object itself.
struct Placement {
    std::string name;
    bool active = true;
    Vec2 position{0}, scale{1}, size{0}, pivot{0.5f};
    float rotation = 0;
    std::optional<Vec2> anchor, anchorMin, anchorMax;

    void Describe(Fields& fields) {
        REQUIRED_FIELDS(name);
        FIELDS(active, position, scale, size, pivot, rotation, anchor, anchorMin, anchorMax);
    }

    void ApplyTo(SceneObject& object) const {
        object.name = name;
        object.SetActive(active);
        object.offset = position;
        object.sizeDelta = size;
        object.pivot = pivot;
        object.SetLocalScale(scale);
        object.SetLocalRotation(rotation);
        // With no anchor given, the object keeps the anchors it has. Otherwise `anchor` stands in
        // for whichever corner is missing: anchor (0, 1) with anchorMax (1, 1) spans (0, 1) to (1,
        // 1).
        if (!anchor && !anchorMin && !anchorMax) return;
        const Vec2 point = anchor.value_or(Vec2(0.5f));
        object.anchors = Anchors{anchorMin.value_or(point), anchorMax.value_or(point)};
    }
};

template <class Visit>
void ForEachIn(const Value& record, std::string_view list, const Visit& visit) {
    // A missing list counts as an empty one.
    const std::optional<Value> elements = record.Member(list);
    for (size_t i = 0; elements && i < elements->Size(); ++i) visit((*elements)[i]);
}

/// The object itself, or the first of its components that is wanted.
Entity* PickFrom(SceneObject* object, const DocumentReader::Wanted& wanted) {
    if (!object || wanted(object)) return object;
    for (const auto& component : object->Components()) {
        if (wanted(component.get())) return component.get();
    }
    return nullptr;
}

/// Follows "../Lid/Knob" step by step.
SceneObject* Walk(SceneObject* from, std::string_view path) {
    if (!from || path.empty()) return from;
    const std::string_view step = path.substr(0, path.find('/'));
    // Dots count only at the start of a path; from the first real name on, the whole rest goes to
    // Find. "../Lid/Knob" thus becomes "Lid/Knob" looked up in the parent.
    if (step != "." && step != "..") return from->Find(path);
    // The minimum keeps a last step without a slash in bounds: for ".." it cuts at 2, not 3, and
    // leaves an empty path, which ends the walk. Climbing above the top ends it with null.
    return Walk(step == "." ? from : from->Parent(), path.substr(std::min(step.size() + 1, path.size())));
}

/// What is wanted on the object if the path starts with its name. An empty path accepts any object.
Entity* Match(SceneObject& object, std::string_view path, const DocumentReader::Wanted& wanted) {
    if (path.empty() || path == object.name) return PickFrom(&object, wanted);
    const size_t length = object.name.size();
    // The slash has to follow the name directly, or an object "Lid" would answer to "Lids/Knob".
    if (path.size() <= length || path[length] != '/' || !path.starts_with(object.name)) return nullptr;
    return PickFrom(object.Find(path.substr(length + 1)), wanted);
}

/// Searches level by level below `from`, then likewise below each of its parents in turn.
Entity* Nearest(SceneObject& from, std::string_view path, const DocumentReader::Wanted& wanted) {
    // The subtree that was searched last, which is skipped when the search climbs to its parent.
    const SceneObject* searched = nullptr;
    std::vector<SceneObject*> open;
    for (SceneObject* top = &from; top; searched = std::exchange(top, top->Parent())) {
        open.assign(1, top);
        // `open` is a queue that grows while it is read, hence the index; an iterator would not
        // survive push_back.
        for (size_t next = 0; next < open.size(); ++next) {
            SceneObject& object = *open[next];
            if (Entity* found = Match(object, path, wanted)) return found;
            for (int i = 0; i < object.ChildCount(); ++i) {
                if (&object.Child(i) != searched) open.push_back(&object.Child(i));
            }
        }
    }
    return nullptr;
}

}  // namespace

void DocumentReader::Build(const Value& document, SceneObject& object) {
    // Set before anything is built, because PlaceOf measures from the root when an error is
    // reported.
    root = &object;
    // A document with a class at its top is a single component, put on the object as it is,
    // without a placement.
    if (document.Member("class")) return AddComponent(document, object);
    BuildObject(document, object);
}

void DocumentReader::BuildObject(const Value& description, SceneObject& object) {
    try {
        Placement placement;
        RecordReader reader(description, Reading{});
        placement.Describe(reader);
        placement.ApplyTo(object);
        // These two members are read here and not by Placement, so Finish has to be told of them.
        reader.Finish({"components", "children"});
        ForEachIn(description, "components", [&](const Value& component) { AddComponent(component, object); });
    } catch (const ContentError& error) {
        throw error.Within(PlaceOf(object));
    }
    // Outside the try block, since a child's error already carries its whole path from the root. A
    // child is called "?" until its placement is applied, and an error before that shows this
    // name.
    ForEachIn(description, "children",
              [&](const Value& child) { BuildObject(child, *SceneObject::Create("?", &object)); });
}

void DocumentReader::AddComponent(const Value& description, SceneObject& object) {
    const Value name = description.Member("class").value_or(Value());
    const ComponentType* type = ComponentType::Named(name.Text());
    if (!type) throw ContentError("no class " + name.Dump());
    Component& component = object.AddComponent(*type);
    if (const std::optional<Value> enabled = description.Member("enabled")) component.SetEnabled(enabled->Bool());
    // Only queued, as the fields may refer to objects that are not built yet.
    unread.push_back({&component, description});
}

void DocumentReader::SetFields() {
    for (const auto& [component, fields] : unread) {
        try {
            RecordReader reader(fields, Reading{this, &component->Object()});
            component->Describe(reader);
            reader.Finish({"class", "enabled"});
        } catch (const ContentError& error) {
            throw ContentError(
                fmt::format("{}: {}.{}", PlaceOf(component->Object()), component->ClassName(), error.what()));
        }
    }
    // A second pass, so that Validate finds the fields of all queued components set, not just its
    // own.
    for (const Unread& each : unread) {
        try {
            each.component->Validate();
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}: {}", PlaceOf(each.component->Object()), each.component->ClassName(),
                                           error.what()));
        }
    }
}

Entity& DocumentReader::Resolve(const std::string& path, SceneObject& from, const Wanted& wanted,
                                const std::string& kind) const {
    if (Entity* found = path.empty() ? nullptr : Locate(path, from, wanted)) return *found;
    // Searches again for any entity at all, only to choose the message: an existing "Lid" without
    // a Button gives "no Button on "Lid"", not "no object". An empty path is an error too, and
    // must not reach Locate, which reads its first character.
    const bool objectExists = !path.empty() && Locate(path, from, [](Entity*) { return true; });
    throw ContentError(objectExists ? fmt::format("no {} on \"{}\"", kind, path)
                                    : fmt::format("no object \"{}\"", path));
}

Entity* DocumentReader::Locate(const std::string& path, SceneObject& from, const Wanted& wanted) const {
    switch (path.front()) {
        case '@': return LocateInOtherDocument(path.substr(1), wanted);
        // A lone "/" leaves an empty path and so means the root itself.
        case '/': return PickFrom(Walk(root, std::string_view(path).substr(1)), wanted);
        case '.': return PickFrom(Walk(&from, path), wanted);
        default: return Nearest(from, path, wanted);
    }
}

Entity* DocumentReader::LocateInOtherDocument(const std::string& path, const Wanted& wanted) const {
    const size_t mark = path.find('#');
    SceneObject* other = resources.Find(path.substr(0, mark));
    // In "@Menu#Lid" the part after the mark is searched for from the root of the document "Menu".
    // Without a mark, only that root and its own components are considered.
    return other && mark != path.npos ? Nearest(*other, path.substr(mark + 1), wanted) : PickFrom(other, wanted);
}

Event::Binding DocumentReader::Bind(const Value& description, SceneObject& from) const {
    const auto member = [&](std::string_view name) {
        // The short form is the bare text "Door.Open", which has neither target nor argument; both
        // then read as null.
        return description.IsText() ? Value() : description.Member(name).value_or(Value());
    };
    const std::string call = description.IsText() ? description.Text() : member("call").Text();
    const size_t dot = call.find('.');
    if (dot == call.npos) throw ContentError(fmt::format("expected \"Class.Operation\", not \"{}\"", call));

    const std::string className = call.substr(0, dot);
    const Wanted isOfClass = [&](Entity* candidate) {
        const auto* component = dynamic_cast<Component*>(candidate);
        return className == (component ? component->ClassName() : "SceneObject");
    };
    const Value path = member("target");
    // Without a target, the empty path matches any object, so the nearest entity of the class is
    // called, beginning with `from` itself. Resolve throws on its own when it finds nothing, so
    // the check below serves only this case.
    Entity* target = path.IsNull() ? Nearest(from, "", isOfClass) : &Resolve(path.Text(), from, isOfClass, className);
    if (!target) throw ContentError(fmt::format("no {} to call", className));

    Event::Binding binding{target, call.substr(dot + 1), member("argument")};
    // Checked while the document is read, before the event is ever raised.
    OperationCall(binding).Check();
    return binding;
}

std::string DocumentReader::PlaceOf(const SceneObject& object) const {
    // With the root "Shop", "Shop/Table/Lid" becomes "Table/Lid". The root needs its own case,
    // since cutting its name and a slash off its bare name would run past the end.
    return &object == root ? object.name : object.Path().substr(root->name.size() + 1);
}
