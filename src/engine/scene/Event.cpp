#include "engine/scene/Event.h"

#include "engine/content/OperationCall.h"

void Event::Invoke() const {
    for (const Binding& binding : bindings) {
        if (binding.target) OperationCall(binding).Make();
    }
    // A copy: a listener may change the list.
    for (const auto& listener : std::vector(listeners)) listener();
}
