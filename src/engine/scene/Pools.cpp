/*
 * Takes pooled copies back and hands them out again, longest rested first, through `resting`, a
 * queue of pointers into `members`.
 */
#include "engine/scene/Pools.h"

#include <algorithm>

bool Pools::PutToRest(SceneObject& copy) {
    const auto found = members.find(&copy);
    if (found == members.end() || !found->second.copy || !found->second.source) return false;
    // The exchange keeps a copy that is put to rest twice from being queued twice.
    if (!std::exchange(found->second.isResting, true)) resting.push_back(&found->second);
    return true;
}

Ref<SceneObject> Pools::TakeResting(const SceneObject* source) {
    // `isResting` is false here when `Admit` has reused the address of a destroyed copy that was
    // still queued.
    std::erase_if(resting, [](const Member* member) { return !member->copy || !member->source || !member->isResting; });
    const auto found =
        std::ranges::find_if(resting, [source](const Member* member) { return member->source == source; });
    if (found == resting.end()) return nullptr;
    Member& member = **found;
    member.isResting = false;
    resting.erase(found);
    return member.copy;
}

void Pools::Clear() {
    resting.clear();
    members.clear();
}
