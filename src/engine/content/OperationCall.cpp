/*
 * Passes itself to the target component's `Describe`, where the macro that names the bound
 * operation makes the call if `Offer` answers true, which it does for `Make` but not for `Check`.
 */
#include "engine/content/OperationCall.h"

void OperationCall::Look(bool calling) {
    isCalling = calling;
    if (auto* component = dynamic_cast<Component*>(binding.target.Get())) {
        component->Describe(*this);
    } else if (bool on = false; Calls("SetActive", on)) {
        static_cast<SceneObject&>(*binding.target).SetActive(on);
    }
    if (!isFound) throw ContentError("no operation \"" + binding.operation + "\"");
}

bool OperationCall::Offer(std::string_view operation, void* argument, const FieldType* type) {
    const bool takesArgument = argument != nullptr;
    // A binding with a null argument matches just an operation that takes none.
    if (isFound || operation != binding.operation || takesArgument == binding.argument.IsNull()) return false;
    isFound = true;
    if (takesArgument) type->read(argument, binding.argument, Reading{});
    return isCalling;
}
