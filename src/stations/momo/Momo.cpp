/*
 * Steams momos, lets the dishes beside the steamer serve, throw away or sauce them, and keeps the
 * basket pictures in step with both. A batch switches the pictures from raw to steamed, and the
 * frame update clears them once no dish holds a momo. Sauce travels from its container through the
 * steamer to the first dish that accepts it.
 */
#include "stations/momo/Momo.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/profile/PlayerManager.h"
#include "play/kitchen/FoodItem.h"
#include "play/kitchen/Ingredient.h"
#include "play/kitchen/PlatedDish.h"

REGISTER_COMPONENTS(MomoDish, MomoSteamer, SezwanSauceContainer);
REGISTER_COMPONENTS_AS(FoodItem, Momo);
REGISTER_COMPONENTS_AS(Ingredient, SezwanSauce);
REGISTER_DISH_ROW(DishHandler, MomoDishHandler, momoDish, MomoDish);

namespace {
constexpr const char* MOMO_ID = "momo";
}

void MomoDish::Describe(Fields& fields) {
    BatchDish::Describe(fields);
    FIELDS(isThrowable);
}

void MomoDish::LoadDish(FoodItem& food) {
    food.SetDrawOrder(dishOrder);
    // The plate sorts one below the momo so that it lies behind it: with a `dishOrder` of 5 the
    // plate gets 4.
    food.GeneratePlate(dishOrder - 1);
    ServeOnKebabDish(food);
}

void MomoDish::ServeOnKebabDish(FoodItem& food) {
    food.Object().SetParent(&Object());
    food.Object().SetLocalPosition(Vec2(0));
    food.Object().SetLocalScale(1);
    isEmpty = false;
    foodItem = &food;
    food.SetOnPlateSprite();
    Pulse();
}

void MomoDish::OnClicked() {
    Pulse();
    // The pulse comes first, so even an empty dish answers a tap; nothing below may run without a
    // momo, since `foodItem` is then null.
    if (isEmpty) return;
    foodItem->PlaySqueezeAnimation();
    // The first tap falls through to serving. If no customer took the momo, it is still here for a
    // quick second tap to throw away.
    if (isThrowable && isDoubleClicked()) {
        ThrowInToDustbin();
        // Must follow the throw, which still needs the `foodItem` that this clears.
        ResetTool();
    } else {
        ServePlateToCustomer();
    }
}

void MomoDish::ServePlateToCustomer() {
    if (PlatedDish::Give(foodItem)) OnServedToCustomer();
}

void MomoDish::ResetTool() {
    foodItem = nullptr;
    isEmpty = true;
    StopAllRoutines();
}

void MomoDish::ThrowInToDustbin() { PlatedDish::Throw(*foodItem); }

// The result is inverted: true means refused, so callers negate it to learn whether the sauce was
// taken.
bool MomoDish::IsAddIngredient(Ingredient& item) { return !PlatedDish::Take(foodItem, item); }

void MomoSteamer::Describe(Fields& fields) {
    BatchDispenser::Describe(fields);
    REQUIRED_FIELDS(momoDish, machineMomos, momoUpgradeSprites, rawMomos, capAnimation, normalSmoke, cookedSmoke);
    FIELDS(sideMomos);
}

bool MomoSteamer::AddIngredient(Ingredient& item) {
    // Stops at the first dish that accepts, so one portion of sauce goes to one momo at most.
    return std::ranges::any_of(momoDish, [&item](const Ref<MomoDish>& dish) { return !dish->IsAddIngredient(item); });
}

void MomoSteamer::ShowMomos(const Sprite& momos) {
    machineMomos->sprite = momos;
    for (const Ref<SpriteRenderer>& group : sideMomos) group->sprite = momos;
}

void MomoSteamer::ShowEmpty() {
    ShowMomos({});
    normalSmoke->Stop();
}

void MomoSteamer::Start() {
    BatchDispenser::Start();
    // `at` throws if the upgrade index has no picture, so the list needs one for every upgrade
    // level.
    steamedMomos = momoUpgradeSprites.at(PlayerManager::instance->GetUpgradeIndex(MOMO_ID));
    ShowEmpty();
}

void MomoSteamer::Update() {
    // An unset picture means that the baskets are already empty, which spares the check of the
    // dishes; during a batch the dishes may be empty while the raw momos must stay in sight.
    if (isCooking || !machineMomos->sprite) return;
    if (std::ranges::all_of(momoDish, [](const Ref<MomoDish>& dish) { return dish->isEmpty; })) ShowEmpty();
}

void MomoSteamer::StartEffects() {
    BatchDispenser::StartEffects();
    ShowMomos(rawMomos);
    capAnimation->Play("Momo Steamer Animation In");
    normalSmoke->Stop();
}

void MomoSteamer::StopEffects() {
    BatchDispenser::StopEffects();
    // A tutorial may end a batch before the steamer has started, when its momos still show as the kitchen drew them.
    if (steamedMomos) ShowMomos(steamedMomos);
    capAnimation->Play("Momo Steamer Animation Out");
    normalSmoke->Play();
    cookedSmoke->Play();
}

void MomoSteamer::Dress(FoodItem& food) const { food.SetOnCookedSprite(); }

void SezwanSauceContainer::HandleReferences() { momoSteamer = Partner().GetComponent<MomoSteamer>(); }
