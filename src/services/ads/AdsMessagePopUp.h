#pragma once

#include "framework/views/BaseView.h"

/// A message about advertisements. Each showing is a copy of its own, which goes when it is closed.
class AdsMessagePopUp final : public BaseView {
public:
    void OnClose();
    void DestroyMe() { Object().Destroy(); }

    void Describe(Fields& fields) override;
};
