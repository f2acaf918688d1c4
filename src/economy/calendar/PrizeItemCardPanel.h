#pragma once

#include "engine/draw/Sprite.h"
#include "framework/views/BaseView.h"

class AnimateScaleWithCurve;
class Image;
class Text;

/// The face of today's card, which shows the prize until a tap closes the calendar.
class PrizeItemCardPanel final : public BaseView {
public:
    Ref<Image> itemImage;
    Ref<Text> itemCount;
    Ref<AnimateScaleWithCurve> card;

    void SetItemPrize(Sprite itemSprite, int item);
    void WaitForTapAction() { StartRoutine(WaitForTap()); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Routine WaitForTap();
};
