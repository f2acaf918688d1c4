#pragma once

#include "framework/views/BaseView.h"

class Animator;

/// The screen that covers every scene switch. Its outro ends by hiding it.
class Loading final : public BaseView {
public:
    Ref<Animator> loading;

    /// Shown again during its outro, it covers the screen anew.
    void ShowView() override;
    void Stop_LoadInAnimation();
    /// Scene switching announces its start and its end; this screen needs neither.
    void StartLoadInAnimation() {}
    void StopLoadOutAnimation(float /*time*/) {}

    void Describe(Fields& fields) override;
};
