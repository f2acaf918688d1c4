/*
 * Puts a recipe's ingredients in a fixed order and rebuilds its name from the base name, so
 * calling it again appends nothing twice.
 */
#include "levels/data/Recipe.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "play/kitchen/Ingredient.h"

REGISTER_COMPONENTS(Recipe);

void Recipe::Describe(Fields& fields) { FIELDS(baseName, name, ingredients); }

void Recipe::ArrangeNameByOrder() {
    Ingredient::SortByKind(ingredients);
    name = baseName;
    for (const Ref<Ingredient>& ingredient : ingredients) {
        name += ' ' + ingredient->name;
        Log::Info("{}", name);
    }
}
