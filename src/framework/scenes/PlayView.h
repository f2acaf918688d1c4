#pragma once

#include "framework/views/BaseView.h"

/// The title screen, whose one button leads to the map.
class PlayView final : public BaseView {
public:
    void OnPlayButtonClicked();

    void Describe(Fields& fields) override;
};
