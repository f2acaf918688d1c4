#pragma once

#include <optional>

#include "engine/scene/Signal.h"

/// A popup's buttons stay live while it animates out. This lets only the first of them count, until the popup has
/// been hidden:
///
///     if (!CanPay() || !choice.Make(*this)) return;
class OneChoice {
public:
    /// Whether the choice was still open. It stays made for as long as `view` stays enabled.
    bool Make(Component& view) {
        if (IsMade()) return false;
        madeDuring.emplace(view);
        return true;
    }

    bool IsMade() const { return madeDuring && !madeDuring->IsOver(); }
    /// For a view that asks again without having been hidden.
    void Reopen() { madeDuring.reset(); }

private:
    std::optional<EnabledSpell> madeDuring;
};
