#pragma once

#include <string>

#include "framework/views/BaseView.h"

class Text;

/// Tells the player why something could not be bought.
class IapMessageBox final : public BaseView {
public:
    Ref<Text> message;

    void Show(const std::string& text);
    void OnOk();

    void Describe(Fields& fields) override;
};
