#pragma once

#include "framework/views/BaseView.h"

class Image;
class Text;

/// Asks whether to collect the part of a load that fits, and lose the rest.
class LolipopNowStoreaPopup final : public BaseView {
public:
    Ref<Text> countText, storageText, currentAmountText, collectLineText;
    Ref<Image> fillImage;

    void OnCollectClick();
    void OnCloseClick() { HideView(); }
    void SetData();
    void SetBar();
    void OnAmountChange();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// Says that no more lollipops fit.
class NotEnoughStoragePanel final : public BaseView {
public:
    void OnYesClick() { HideView(); }
    void OnClocseClick() { HideView(); }

    void Describe(Fields& fields) override;
};
