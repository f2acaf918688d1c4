/*
 * Shows a level as a fan of shift cards and turns taps on it into popups. SetLevelButtonData comes
 * first: it reads the won shifts and the key's shift from LevelManager, picks the type and redraws
 * the button from them. When loading finishes, the button of the level just won plays its card's
 * animation and, if that shift held the key, sends the key to the gate. The shared result is then
 * reset, so that the animation plays once.
 */
#include "levels/map/buttons/LevelButtonNew.h"

#include <algorithm>
#include <array>

#include "economy/lives/EnergyManager.h"
#include "economy/lives/NoLifeAvailablePopUp.h"
#include "economy/upgrades/UpgradeData.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/TapArea.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/WrenfoldHelper.h"
#include "framework/motion/ActiveMoveWithCurveObjectOnTimeInterval.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/motion/MoveWithCurveAdvance.h"
#include "framework/roots/MainUI.h"
#include "framework/scenes/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tint/ColorLerpWithCurve.h"
#include "levels/LevelManager.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapCheckers.h"
#include "levels/map/MapProgress.h"
#include "levels/map/buttons/KeyWorldLerp.h"
#include "levels/map/locks/KeyGate.h"
#include "levels/map/popups/LevelPopUpView.h"
#include "levels/map/popups/NoJobAvailablePopUp.h"
#include "levels/restaurants/RestaurantManager.h"

REGISTER_COMPONENTS(LevelButtonNew);

namespace {

constexpr int LAST_SHIFT = SHIFTS_PER_LEVEL - 1;
constexpr float CARD_FADE_TIME = 1;
/// Where a card leans, by its place behind the front one.
constexpr std::array<float, SHIFTS_PER_LEVEL> FAN_SIDES{0, 1, -1};

// Infinite energy counts as a life even when the amount is 0.
bool HasLife() { return EnergyManager::EnergyAmount() > 0 || EnergyManager::IsInfinite(); }

void ShowNoLifePopUp() { UIManager::instance->mainUI->noLifeAvailablePopUp->ShowView(); }

}  // namespace

void LevelButtonNew::Describe(Fields& fields) {
    REQUIRED_FIELDS(levelButtonBoxCollider2D, openLevel, lockLevel, levelCardWithSubLevels, stars, keyWorldLerp);
    REQUIRED_FIELDS(regullarLevelSprite, keyLevelSprite, completedLevelSprite, extraShiftLevelSprite);
    REQUIRED_FIELDS(levelNumberText, lockedNumberText, activeMoveWithCurveObjectOnTimeInterval, activeLevel);
    REQUIRED_FIELDS(lockedKey, lockedKeyPositions);
    FIELDS(fanOffset, fanAngle, levelNumberTextAnchoredPosition);
}

void LevelButtonNew::OnEnable() {
    Listen(EventManager::onLoadingFinished, [this] { EventManager_OnLoadingFinished(); });
}

void LevelButtonNew::SetLevelButtonData(int index, bool isLocked, bool offersExtraShift) {
    levelIndex = index;
    isExtraShift = offersExtraShift;
    ticketOnIndex = LevelManager::instance->GetTicketIndex(index);
    // An extra shift counts all the regular shifts as won, which leaves the last card in front,
    // while the type stays CURRENT so that a tap opens the level popup and not the no-job one.
    subLevelIndex = isExtraShift ? SHIFTS_PER_LEVEL : LevelManager::instance->GetSubLevelIndex(index);
    if (isExtraShift) return SetLevel(LevelType::CURRENT);
    // Tested before the lock, so a level with all its shifts won shows as completed even when
    // isLocked is true.
    if (subLevelIndex >= SHIFTS_PER_LEVEL) return SetLevel(LevelType::COMPLETED);
    SetLevel(isLocked ? LevelType::LOCKED : LevelType::CURRENT);
}

void LevelButtonNew::SetLevel(LevelType levelType) {
    currentType = levelType;
    SetLevelUI();
}

void LevelButtonNew::SetLevelUI() {
    const bool isOpen = currentType != LevelType::LOCKED;
    openLevel->SetActive(isOpen);
    lockLevel->SetActive(!isOpen);
    levelButtonBoxCollider2D->SetEnabled(isOpen);
    levelNumberText->text = lockedNumberText->text = std::to_string(MapProgress::LevelNumber(levelIndex));
    // Placed on open levels too, so a ticketOnIndex outside the list throws whatever the type.
    lockedKey->SetLocalPosition(lockedKeyPositions.at(ticketOnIndex));
    if (isOpen) DealCards();
    // The marker and glow go out with the first won shift, though the level stays open.
    SetCurrentLevelAnimation(isOpen && subLevelIndex == 0);
}

void LevelButtonNew::DealCards() {
    // With three shifts and none won, the cards lean 0, 1 and -1; with one won, card 0 is hidden
    // and cards 1 and 2 lean 0 and 1. The minimum keeps the last card in front when all are won.
    const int front = std::min(subLevelIndex, LAST_SHIFT);
    for (int shift = 0; shift < SHIFTS_PER_LEVEL; ++shift) {
        // Won cards lie before the front one and would give a negative place, hence the maximum.
        const float side = FAN_SIDES.at(std::max(shift - front, 0));
        SpriteRenderer& card = *levelCardWithSubLevels.at(shift);
        card.sprite = CardFace(shift);
        card.Object().SetActive(shift >= front);
        card.Object().SetLocalPosition({side * fanOffset, 0});
        card.Object().SetLocalRotation(-side * fanAngle);
    }
    for (int shift = 0; shift < std::ssize(stars); ++shift) {
        // Of three shifts, two won light stars 0 and 1; the third win puts all the stars out, as
        // the last card then changes its face.
        stars[shift]->SetActive(shift < subLevelIndex && subLevelIndex <= LAST_SHIFT);
    }
    // The number moves to the front card, because it would vanish with a won card that is
    // inactive. Its position is set after the move, since it is relative to the new parent.
    levelNumberText->Object().SetParent(&levelCardWithSubLevels[front]->Object(), false);
    levelNumberText->Object().SetLocalPosition(levelNumberTextAnchoredPosition);
}

Sprite LevelButtonNew::CardFace(int shift) const {
    // Comes before the key test, so the finished face wins on the last card even when that shift
    // held the key.
    if (shift == LAST_SHIFT && subLevelIndex > LAST_SHIFT) {
        return isExtraShift ? extraShiftLevelSprite : completedLevelSprite;
    }
    return shift == ticketOnIndex ? keyLevelSprite : regullarLevelSprite;
}

void LevelButtonNew::SetCurrentLevelAnimation(bool status) {
    activeLevel->Object().SetActive(status);
    if (status) {
        activeMoveWithCurveObjectOnTimeInterval->Activate();
        activeLevel->Play();
    } else {
        activeMoveWithCurveObjectOnTimeInterval->DeactivateAtOnce();
    }
}

void LevelButtonNew::OnLevelButtonClicked() {
    // Checked before the type, so a completed level also answers with the no-life popup when there
    // is no energy. This path leaves the stored scroll point as it was.
    if (!HasLife()) return ShowNoLifePopUp();

    if (currentType == LevelType::COMPLETED) {
        NoJobAvailablePopUp& popup = *UIManager::instance->mainUI->noJobAvailablePopUp;
        popup.SetLevelNumberText(levelIndex);
        popup.ShowView();
    } else {
        ShowLevelPopUp(levelIndex);
        if (!isExtraShift) CheckNewTutorial();
    }
    SaveScrollPoint();
}

void LevelButtonNew::OnLevelButtonClicked(int index) {
    if (HasLife()) {
        ShowLevelPopUp(index);
        CheckNewTutorial();
    } else {
        ShowNoLifePopUp();
    }
    SaveScrollPoint();
}

void LevelButtonNew::ShowLevelPopUp(int index) {
    SoundManager::Instance->PlayButtonSFX();
    // The continuation may run after the button is gone, so it holds a Ref and tests it before the
    // call.
    const Ref<LevelButtonNew> button = this;
    const auto goOn = [button, index] {
        if (button) button->ShowLevelPopUp(index);
    };
    // Configs are numbered one above the level index: level 0 asks for config 1. On false the
    // popup is left to goOn, which runs this method from the start.
    if (!EnsureAtHand(*RestaurantManager::instance->GetRestaurantConfig(index + 1), goOn)) return;
    LevelPopUpView& popup = *UIManager::instance->mainUI->levelPopUpView;
    popup.SetData(index, isExtraShift);
    popup.ShowView();
}

void LevelButtonNew::SaveScrollPoint() const {
    // Reads the direct parent's x, so an object put between the button and that parent would
    // change what is stored.
    LevelManager::instance->SetTargetPoint(Object().Parent()->LocalPosition().x);
}

void LevelButtonNew::CheckNewTutorial() const {
    if (MapCheckers::AreEnabled()) MapCheckers::CheckLevel(levelIndex, subLevelIndex);
}

void LevelButtonNew::LoadUpgradesData() {
    upgradesData = FindUpgrades(*RestaurantManager::instance->GetRestaurantConfig(levelIndex + 1));
}

void LevelButtonNew::EventManager_OnLoadingFinished() {
    GameResultData& result = *LevelManager::instance->gameResultData;
    if (result.isWon && !result.isKeyAnimationDone) {
        // Returns without the reset, so that the result is still there when the button of the won
        // level hears the event, in whatever order the buttons are called.
        if (result.levelIndex != levelIndex) return;
        // A result past the last shift has no card of its own, and at() would throw for it.
        if (result.subLevelIndex <= LAST_SHIFT) AnimateLevelFade(result.subLevelIndex);
        if (result.subLevelIndex == ticketOnIndex) AnimateKeyAnimation();
    }
    // At once, and not when the card has faded: by then the player may have left the map.
    LevelManager::instance->ResetResultData();
}

void LevelButtonNew::AnimateLevelFade(int shift) {
    const Ref<SceneObject> card = &levelCardWithSubLevels.at(shift)->Object();
    // DealCards hides the card of a won shift, so it has to be shown again for its animation.
    card->SetActive(true);
    card->GetComponent<AnimateScaleWithCurve>()->SetEnabled(true);
    // The last card only plays its scaling, because it stays on the map with the finished face.
    if (shift == LAST_SHIFT) return;

    card->GetComponent<ColorLerpWithCurveSprite>()->SetEnabled(true);
    card->GetComponent<MoveWithCurveAdvance>()->SetEnabled(true);
    StartRoutine(WrenfoldHelper::WaitForSomeTime(CARD_FADE_TIME, [card] { card->SetActive(false); }));
}

void LevelButtonNew::AnimateKeyAnimation() {
    const Ref<KeyGate> gate = LevelSelectionView::Current().Gate();
    if (!gate) return;
    gate->SetKeyText();
    // Must be set before Animate, which converts the target only once.
    keyWorldLerp->targetPos = gate->Object().Position();
    keyWorldLerp->Object().SetActive(true);
    keyWorldLerp->Animate();
}
