#pragma once

#include "framework/views/BaseView.h"

/// Asks whether to leave the game. A running tutorial steps aside while it shows.
class ApplicatioQuitPopUp final : public BaseView {
public:
    void OnYes();
    void OnNo() { HideView(); }
    void OnClose() { HideView(); }
    /// Switches the views of the tutorial, if there is one, on or off.
    void CheckIfTutorial(bool val);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { CheckIfTutorial(false); }
    void OnDisable() override { CheckIfTutorial(true); }
};
