#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Event.h"

/// Finds a bound operation among those that its target describes.
class OperationCall final : public Fields {
public:
    explicit OperationCall(const Event::Binding& binding) : binding(binding) {}

    void Make() { Look(true); }
    /// Throws unless the target has the operation and the argument suits it.
    void Check() { Look(false); }

private:
    void Look(bool calling);
    bool Offer(std::string_view operation, void* argument, const FieldType* type) override;

    const Event::Binding& binding;
    bool isCalling = false;
    bool isFound = false;
};
