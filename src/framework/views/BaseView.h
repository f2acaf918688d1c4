#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// A screen or popup. It exists in its scene from the start, and is shown and hidden by switching its object.
class BaseView : public Component {
public:
    virtual void ShowView();
    virtual void HideView();

    /// Closes a popup: its `PopUpInOutAnimation`, on this object or below it, animates out and then calls `HideView`.
    /// `then` runs after that.
    void ClosePopup(std::function<void()> then = nullptr);

    void Describe(Fields& fields) override;
};
