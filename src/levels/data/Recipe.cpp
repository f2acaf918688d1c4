#include "levels/data/Recipe.h"

#include <algorithm>

#include "@Ingredient@"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

REGISTER_COMPONENTS(Recipe);

void Recipe::Describe(Fields& fields) { FIELDS(baseName, name, ingredients); }

void Recipe::ArrangeNameByOrder() {
    std::ranges::sort(ingredients, {}, [](const Ref<Ingredient>& ingredient) { return ingredient->ClassName(); });
    name = baseName;
    for (const Ref<Ingredient>& ingredient : ingredients) {
        name += ' ' + ingredient->name;
        Log::Info("{}", name);
    }
}
