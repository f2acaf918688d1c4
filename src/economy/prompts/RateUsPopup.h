#pragma once

#include "framework/views/BaseView.h"
#include "framework/views/OneChoice.h"

/// Asks for a rating. After either answer the map never asks again.
class RateUsPopup final : public BaseView {
public:
    void OnFiveStarClick();
    void OnOneToFourClick() { Answer(); }
    void OnClose();

    void Describe(Fields& fields) override;

private:
    /// Whether the question was still open.
    bool Answer();

    OneChoice choice;
};
