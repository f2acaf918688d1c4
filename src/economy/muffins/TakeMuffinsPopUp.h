#pragma once

#include <functional>

#include "framework/views/BaseView.h"

class Text;

/// A small confirmation of a number of muffins, which runs an action on OK.
class TakeMuffinsPopUp final : public BaseView {
public:
    Ref<Text> totalLollipopText;
    std::function<void()> takeMuffinAction;

    void SetAction(int noOfLollipop, std::function<void()> action);
    void OnOkButtonClicked();

    void Describe(Fields& fields) override;
};
