/*
 * Spawns a pooled label at a seat, writes the tip into it and starts its routine, which waits 0.7
 * seconds, launches a flying icon from the label's position and recycles the label.
 */
#include "play/customers/TipManager.h"

#include "engine/content/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "play/hud/GameView.h"
#include "play/hud/RestaurantUI.h"

REGISTER_COMPONENTS(Tip, TipManager);

namespace {
constexpr float LINGER_SECONDS = 0.7f;
}

void Tip::Describe(Fields& fields) { REQUIRED_FIELDS(tipValueText); }

void Tip::SetTipData(int tipValue) { tipValueText->text = std::to_string(tipValue) + " +"; }

Routine Tip::Linger() {
    co_await Seconds(LINGER_SECONDS);
    RestaurantUI::Current().gameView->PerforServeFx(Object().Position(), ServeFx::TIP);
    Pool::Recycle(Object());
}

void TipManager::Describe(Fields& fields) { REQUIRED_FIELDS(tipTemplate, tipPositions); }

void TipManager::SetupTip(int tipPositionIndex, int tipValue) {
    // An index without a seat throws here, before a label is spawned or a sound is played.
    const Ref<Tip> tip = Pool::Spawn(tipTemplate, tipPositions.at(tipPositionIndex));
    tip->SetTipData(tipValue);
    tip->StartTipAnimation();
    SoundManager::Instance->PlayTip();
}
