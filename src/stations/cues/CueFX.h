#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "play/kitchen/CookingToolFX.h"
#include "stations/cues/Cue.h"

/// The effects of a cooking tool, as its content lists them hook by hook. A family whose effects differ from another's
/// only in their parts is this class under its own name.
class CueFX : public CookingToolFX {
public:
    Cues onCookingStart;
    Cues onCooked;
    Cues onBurnt;
    Cues onThrowInDustbinFx;
    Cues onItemPlateServed;
    Cues onIngredientAdded;

    void OnCookingStart(float cookTime, Eatable& foodItem) override;
    void OnCooked(float burnTime) override;
    void OnBurnt() override;
    void OnThrowInDustbinFx() override;
    void OnItemPlateServed() override;
    void OnIngredientAdded() override;
    /// Gives the object of the food's picture its own size and place again, undoing whatever moved or stretched it on
    /// the tool.
    void ResetScaleAndPos();

    /// Every cue, with its place among the fields ("onCooked.entry 2"), for the check of the food that it is given.
    void ForEachCue(const std::function<void(const Cue& cue, const std::string& place)>& visit) const;
    /// Every list of cues, with its field's name.
    void ForEachList(const std::function<void(const Cues& cues, const std::string& list)>& visit) const;

    void Describe(Fields& fields) override;

protected:
    /// The moments of a tool's cycle, one for each hook.
    enum class Hook { COOKING_START, COOKED, BURNT, THROWN_AWAY, PLATE_SERVED, INGREDIENT_ADDED };
    /// What a family's own operations do at a moment, after the cues of its content.
    virtual void Act(Hook /*hook*/) {}

    void Validate() override;

private:
    /// Each list of cues with its field's name.
    std::vector<std::pair<const Cues*, const char*>> Lists() const;
    /// The cues of a moment, then the family's own operations.
    void Run(const Cues& cues, Hook hook, float time = 0);
};
