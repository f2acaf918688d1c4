#pragma once

#include "framework/views/BaseView.h"

class Text;

/// Tells when a covered item of the shop opens.
class LockItemPopup final : public BaseView {
public:
    Ref<Text> levelNoText;

    void ShowLockMessage(int levelno);
    void Ok() { ClosePopup(); }

    void Describe(Fields& fields) override;
};
