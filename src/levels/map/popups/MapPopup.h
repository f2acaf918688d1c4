#pragma once

#include "framework/views/BaseView.h"
#include "framework/views/OneChoice.h"

/// A popup of the map. It takes one choice each time it shows; its `MapHold` keeps the map still meanwhile.
class MapPopup : public BaseView {
public:
    virtual void OnClose();
    /// A button has begun to close it, and the rest of it no longer answers.
    bool HasChosen() const { return choice.IsMade(); }
    void Describe(Fields& fields) override;

protected:
    /// Begins to close, and answers whether this is the choice that counts. `then` runs once it is hidden.
    bool CloseByChoice(std::function<void()> then = nullptr);

    OneChoice choice;
};
