#pragma once

#include "economy/Items.h"
#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"

class Image;
class Text;

/// A plain notice of the daily tasks' gift, which either of its buttons accepts.
class NoticePanel final : public BaseView {
public:
    Ref<Image> rewardImage;
    Ref<Text> quantityText;

    void SetRewardData(Sprite sprite, Items item, int rewardQuantity);
    void OnOkButtonClick();
    void OnClocseClick() { OnOkButtonClick(); }

    void Describe(Fields& fields) override;

private:
    Items items = Items::COINS;
    int quantity = 0;
};
