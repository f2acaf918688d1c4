#pragma once

#include <map>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Remembers which template each pooled copy came from, and which copies are resting.
class Pools {
public:
    static Pools& Current();

    void Admit(SceneObject& source, SceneObject& copy) { members[&copy] = {&copy, &source}; }
    /// False when the object is no pooled copy, or its template is gone.
    bool PutToRest(SceneObject& copy);
    /// The copy of that template that has rested longest, if there is one.
    Ref<SceneObject> TakeResting(const SceneObject* source);
    void Clear();

private:
    struct Member {
        Ref<SceneObject> copy;
        Ref<SceneObject> source;
        bool isResting = false;
    };

    // Keyed by address, which a later object may reuse: the handles tell.
    std::map<const SceneObject*, Member> members;
    std::vector<Member*> resting;
};
