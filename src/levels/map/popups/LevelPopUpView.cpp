/*
 * Fills the popup for one level, hints at upgrades and boosters, and leads on to the kitchen, the
 * upgrade shop or back to the map. SetData stores the level and shift that the later steps read,
 * so it has to run before ShowView and before any button. Play and upgrade close through the
 * shared popup path, while the close button runs its own sequence so that the hint bubble can
 * leave first. A single choice guards all three ways out.
 */
#include "levels/map/popups/LevelPopUpView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "economy/upgrades/UpgradeData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/WrenfoldHelper.h"
#include "framework/motion/AnimateScaleWithCurve.h"
#include "framework/profile/PlayerManager.h"
#include "framework/views/AnimationManager.h"
#include "framework/views/PopUpInOutAnimation.h"
#include "levels/LevelManager.h"
#include "levels/assembly/RestaurantResources.h"
#include "levels/data/LevelConfig.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapProgress.h"
#include "levels/restaurants/RestaurantManager.h"
#include "play/boosters/BoosterView.h"

REGISTER_COMPONENTS(LevelPopUpView);

namespace {

constexpr float HINT_DELAY = 0.5f;
/// The hint leaves this long before the popup does.
constexpr float CLOSE_DELAY = 0.2f;
constexpr int HINT_IN = 0;
constexpr int HINT_OUT = 1;

/// An index into `recommendedTextPositions`.
std::optional<int> Recommend(const LevelConfig& config, const BoosterHandler& boosters) {
    const auto isOffered = [&](BoosterType type) {
        return !boosters.boosterViews.at(static_cast<int>(type))->isLocked;
    };
    const bool forbidsBurning = config.specialConstraint == SpecialConstraint::NO_BURN;
    // A no-burn rule comes before the goal. If burn proof is locked, a coin goal then gets no
    // recommendation, because double coins is ruled out on such levels.
    if (forbidsBurning && isOffered(BoosterType::BurnProof)) return 0;
    if (config.levelTarget == LevelTarget::COINS && !forbidsBurning && isOffered(BoosterType::DoubleCoin)) return 1;
    if (config.levelTarget == LevelTarget::LIKES) return 2;
    if (config.levelTarget == LevelTarget::DISHES && isOffered(BoosterType::InstantCook)) return 2;
    return std::nullopt;
}

// Tells whether the next step of an item can be bought now: its level is reached, steps remain and
// the currency suffices.
bool IsAffordable(const UpgradeData* item) {
    const int upgradeIndex = PlayerManager::instance->GetUpgradeIndex(item->itemId);
    if (LevelManager::instance->GetLastLevelNo() < item->opensAtLevel) return false;
    // Tested before the price is read, since at() throws when there is no entry for a next step.
    if (item->IsFullyUpgraded(upgradeIndex)) return false;
    // The price is stored under the step it leads to, so an item at step 0 costs entry 1.
    return PlayerManager::instance->SecondaryCurrency() >= item->upgradeCost.at(upgradeIndex + 1);
}

}  // namespace

void LevelPopUpView::Describe(Fields& fields) {
    MapPopup::Describe(fields);
    REQUIRED_FIELDS(objectPanelPopUp, levelNoText, stars, emptyStarSprite, filledStarSprite, starBar, extraJobBar, key);
    REQUIRED_FIELDS(targetPanelGO, targetImage, targetScoreText, coinsTargetSprite, dishTargetSprite, likeTargetSprite);
    REQUIRED_FIELDS(constraintGO, constraintImage, timeConstaintSprite, customerConstaintSprite);
    REQUIRED_FIELDS(specialConstraintGO, specialConstraintImage, noBurnSprite, noDustbinSprite, noCustomerLeftSprite);
    REQUIRED_FIELDS(boosterPanelGo, boosterHandler, recommendedText, recommendedTextPositions);
    REQUIRED_FIELDS(upgradeArrowAnimation, boosterTip, upgradePopUp);
    OPERATION(OnPlayButtonClicked);
    OPERATION(OnUpgradeScreenClicked);
}

void LevelPopUpView::SetData(int index, bool isExtraShift) {
    levelIndex = index;
    // The extra shift is the last one of a level; otherwise the level manager says which shift is
    // next. Indexes count from 0, so shift index 0 is labelled 1.
    subLevelIndex = isExtraShift ? SHIFTS_PER_LEVEL - 1 : LevelManager::instance->GetSubLevelIndex(index);
    levelNoText->text = fmt::format("Level {} - {}", MapProgress::LevelNumber(index), subLevelIndex + 1);
    starBar->SetActive(!isExtraShift);
    extraJobBar->SetActive(isExtraShift);
    ShowStars();

    // An index equal to SHIFTS_PER_LEVEL means that no shift is left. The goal and booster panels
    // are then hidden, and the method returns before it reads any shift's configuration.
    const bool hasShift = subLevelIndex < SHIFTS_PER_LEVEL;
    targetPanelGO->SetActive(hasShift);
    boosterPanelGo->SetActive(hasShift);
    if (!hasShift) return;

    const Ref<LevelConfig> config = LevelManager::instance->GetCurrentLevelData(index);
    ShowGoal(*config);
    LevelSelectionView::Current().SetSelectedLevelIndex(index);
    boosterHandler->LoadBoosters();
    // Reads the lock state of the booster views, so it follows the loading of the boosters.
    ShowRecommendation(*config);
}

void LevelPopUpView::ShowStars() {
    for (int shift = 0; shift < std::ssize(stars); ++shift) {
        // Shifts before the current one count as won: with subLevelIndex at 2, stars 0 and 1 are
        // filled.
        stars[shift]->sprite = shift < subLevelIndex ? filledStarSprite : emptyStarSprite;
    }
    const LevelData& level = LevelManager::instance->Level(levelIndex);
    key->SetActive(!level.isTicketCollected());
    // The key lies over the star of the shift that gives it, and is hidden once collected.
    key->SetLocalPosition(stars.at(level.ticketOnIndex)->Object().LocalPosition());
}

void LevelPopUpView::ShowGoal(const LevelConfig& config) {
    // The goal's enum value is the index here, so the order of the sprites must match the order of
    // LevelTarget.
    const std::array targets{coinsTargetSprite, dishTargetSprite, likeTargetSprite};
    targetImage->sprite = targets.at(static_cast<int>(config.levelTarget));
    targetScoreText->text = fmt::format("x{}", config.targetValue);

    const bool isTimed = config.mainConstraint == MainConstraint::TIME;
    constraintImage->sprite = isTimed ? timeConstaintSprite : customerConstaintSprite;
    constraintGO->SetActive(isTimed);

    // Indexed by the enum value as well. The blank sprite fills the place of a level without a
    // special rule, whose object is hidden below.
    const std::array rules{Sprite(), noBurnSprite, noDustbinSprite, noCustomerLeftSprite};
    specialConstraintImage->sprite = rules.at(static_cast<int>(config.specialConstraint));
    specialConstraintGO->SetActive(config.specialConstraint != SpecialConstraint::NO_CONSTRAINT);
}

void LevelPopUpView::ShowRecommendation(const LevelConfig& config) {
    const std::optional<int> place = Recommend(config, *boosterHandler);
    recommendedText->SetActive(place.has_value());
    if (place) recommendedText->SetLocalPosition(recommendedTextPositions.at(*place));
}

void LevelPopUpView::ShowView() {
    MapPopup::ShowView();
    // Uses the stored levelIndex, raised by one for the lookup. A popup shown without fresh data
    // would search the upgrades of the previous level's restaurant.
    upgradesData = FindUpgrades(*RestaurantManager::instance->GetRestaurantConfig(levelIndex + 1));
    const bool hints = CanAffordAnUpgrade();
    upgradeArrowAnimation->SetEnabled(hints);
    boosterTip->SetActive(hints);
    // Clears what the last showing left behind: the bubble stays disabled at scale 0 until the
    // delay of half a second has run out.
    upgradePopUp->SetEnabled(false);
    upgradePopUp->Object().SetLocalScale(0);
    hintDelay = StartRoutine(WrenfoldHelper::WaitForSomeTime(HINT_DELAY, [this] { ShowUpgradePopUp(); }));
}

Routine LevelPopUpView::AnimatePopUpShow(float time) {
    const Curve& growth = AnimationManager::instance->curvePopUpShow;
    co_await Progress(time, [&](float t) { objectPanelPopUp->SetLocalScale(growth.Evaluate(t)); });
}

bool LevelPopUpView::CanAffordAnUpgrade() const {
    // Without upgrade data the answer is no, which keeps the arrow and the tip off.
    return upgradesData && std::ranges::any_of(upgradesData->upgradesData, IsAffordable);
}

void LevelPopUpView::ShowUpgradePopUp() {
    upgradePopUp->SetProfile(HINT_IN);
    upgradePopUp->SetEnabled(true);
}

void LevelPopUpView::HideUpgradePopUp() {
    // If the popup closes within the first half second, the bubble has not appeared yet. Stopping
    // the timer is enough then, and no shrinking is played.
    if (hintDelay.IsRunning()) return hintDelay.Stop();
    upgradePopUp->SetProfile(HINT_OUT);
    upgradePopUp->SetEnabled(true);
}

void LevelPopUpView::OnPlayButtonClicked() {
    CloseByChoice([this] { PlayClicked(); });
}

void LevelPopUpView::PlayClicked() {
    HideView();
    LevelManager::instance->LoadLevel(levelIndex);
}

void LevelPopUpView::OnUpgradeScreenClicked() {
    CloseByChoice([this] { UpgradeClicked(); });
}

void LevelPopUpView::UpgradeClicked() {
    HideView();
    LevelManager::instance->LoadUpgradeScene(levelIndex);
}

void LevelPopUpView::OnClose() {
    // The choice is claimed at once, so play and upgrade no longer answer during the wait. The
    // bubble then starts to shrink, the popup follows 0.2 seconds later, and the view is hidden
    // after its exit animation.
    if (!choice.Make(*this)) return;
    HideUpgradePopUp();
    StartRoutine(WrenfoldHelper::WaitForSomeTime(CLOSE_DELAY, [this] { HidePopUp(); }));
}

void LevelPopUpView::HidePopUp() {
    GetComponent<PopUpInOutAnimation>()->AnimateOut([this] { CloseClicked(); }, false);
}
