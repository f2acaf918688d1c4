/*
 * Turns the hooks of a cooking tool into lists of cues. Each hook hands its list to the private
 * Run, which runs the cues on the current food and then calls Act. Validation and both visitors go
 * through Lists, which pairs the lists with their field names.
 */
#include "stations/cues/CueFX.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "play/kitchen/Eatable.h"

REGISTER_COMPONENTS(CueFX);

void CueFX::Describe(Fields& fields) {
    FIELDS(onCookingStart, onCooked, onBurnt, onThrowInDustbinFx, onItemPlateServed, onIngredientAdded);
}

// A new list must be added here as well as in Describe, or it is neither checked nor visited. The
// pointers lead into this object and last no longer than it does.
std::vector<std::pair<const Cues*, const char*>> CueFX::Lists() const {
    return {{&onCookingStart, "onCookingStart"},
            {&onCooked, "onCooked"},
            {&onBurnt, "onBurnt"},
            {&onThrowInDustbinFx, "onThrowInDustbinFx"},
            {&onItemPlateServed, "onItemPlateServed"},
            {&onIngredientAdded, "onIngredientAdded"}};
}

void CueFX::Validate() {
    for (const auto& [list, name] : Lists()) Check(*list, name, *this);
}

void CueFX::ForEachCue(const std::function<void(const Cue& cue, const std::string& place)>& visit) const {
    for (const auto& [list, name] : Lists()) {
        for (size_t i = 0; i < list->size(); ++i) visit((*list)[i], fmt::format("{}.entry {}", name, i));
    }
}

void CueFX::ForEachList(const std::function<void(const Cues& cues, const std::string& list)>& visit) const {
    for (const auto& [list, name] : Lists()) visit(*list, name);
}

void CueFX::OnCookingStart(float cookTime, Eatable& foodItem) {
    // The base gets the food before the cues run, since they work on currentFoodItem and not on
    // the argument.
    CookingToolFX::OnCookingStart(cookTime, foodItem);
    Run(onCookingStart, Hook::COOKING_START, cookTime);
}

// The burn time is not passed on: these cues get time 0.
void CueFX::OnCooked(float) { Run(onCooked, Hook::COOKED); }

void CueFX::OnBurnt() { Run(onBurnt, Hook::BURNT); }

void CueFX::OnThrowInDustbinFx() { Run(onThrowInDustbinFx, Hook::THROWN_AWAY); }

void CueFX::OnItemPlateServed() { Run(onItemPlateServed, Hook::PLATE_SERVED); }

void CueFX::OnIngredientAdded() { Run(onIngredientAdded, Hook::INGREDIENT_ADDED); }

void CueFX::ResetScaleAndPos() {
    // Needs a current food. The values set below are local, so they count from the parent of the
    // picture's object.
    SceneObject& drawn = currentFoodItem->spriteRenderer->Object();
    drawn.SetLocalScale(1);
    drawn.SetLocalPosition(Vec2(0));
}

// The free function is called with ::, because this member of the same name hides it.
void CueFX::Run(const Cues& cues, Hook hook, float time) {
    ::Run(cues, {this, currentFoodItem, time});
    Act(hook);
}
