// The templates of dishes and ingredients. Each function gives an object, to which `+` can add more.
local s = import 'lib/scene.libsonnet';

{
  local kitchen = self,

  // The fields of every eatable. States without a picture of their own look as on the plate.
  local eatable(item, name, picture, states) =
    local of(state) = kitchen.tiers(std.get(states, state, picture));
    {
      name: name,
      upgradeData: item.data,
      itemCost: item.table.itemCost[0],
      plateSprites: kitchen.tiers(picture),
      cookingSprites: of('cooking'),
      onCookedSprites: of('cooked'),
      burntSprites: of('burnt'),
      plateSprite: self.plateSprites[0],
      cookingSprite: self.cookingSprites[0],
      onCookedSprite: self.onCookedSprites[0],
      burntSprite: self.burntSprites[0],
    },

  local template(class, item, name) = s.object(name) + {
    class:: class,
    item:: item,
    ref:: '@Food Data/' + kitchen.id + '#' + name,
  },

  // An overlay that shares its dish's origin. `needs` and `avoids` name other ingredients by class; a higher `layer`
  // lies on top. `states` may give it `cooking`, `cooked` and `burnt` pictures. `onPicture` is added to './Picture'.
  ingredient(class, item, picture, layer=0, needs=[], avoids=[], states={}, onPicture={}, fields={})::
    local order = kitchen.order.topping + layer;
    template(class, item, class)
    + s.children([s.sprite('Picture', kitchen.tiers(picture)[0], order) + onPicture])
    + s.with(class, eatable(item, item.title, picture, states) {
      spriteRenderer: './Picture',
      orderIndex: order,
      requiredIngredients: ['/' + kind for kind in needs],
      notMixableWithIngredients: ['/' + kind for kind in avoids],
    } + fields),

  local recipe(baseName, ingredients) =
    local sorted = std.sort(ingredients, function(ingredient) ingredient.class);
    local name = std.join(' ', [baseName] + [ingredient.item.title for ingredient in sorted]);
    s.holder('Recipe ' + name, 'Recipe', {
      baseName: baseName,
      name: name,
      ingredients: ['/' + ingredient.name for ingredient in sorted],
    }),

  // Recipes: `base` alone, with the first topping, with the second, with both, and so on.
  everyMixOf(toppings, base=[])::
    std.foldl(function(found, topping) found + [each + [topping] for each in found], toppings, [base]),

  // A dish, with its pivot in the middle of its picture.
  //
  //   recipes     lists of ingredients; an order names one by its index
  //   orderScale  its size in a bubble, where it may take up 1.15 x 0.95
  //   plate       the picture of its own plate, if it has one, drawn at `size` (`data-size` in its sheet)
  //   onPicture   added to the object that holds its sprite, './Body/Picture'
  //   size        how large it is drawn, with its toppings: a dish keeps its size on the tool or in the dish where it
  //               is made, so it is drawn at the size of that station; plates and bubbles scale the dish as a whole
  dish(class, item, picture, orderScale, recipes=[[]], priority='MAIN_ITEM', plate=null, states={}, onPicture={}, fields={}, size=1)::
    local name = item.title;
    local recipeObjects = [recipe(name, ingredients) for ingredients in recipes];
    local plateName = name + ' Plate';
    local body = s.object('Body', [s.sprite('Picture', kitchen.tiers(picture)[0], kitchen.order.food) + onPicture]);
    template(class, item, name)
    + s.children([body + kitchen.fx.squeezeAt(size) + (if size == 1 then {} else s.scaled(size))])
    + s.grouped(kitchen.order.dish)
    + s.with(class, eatable(item, name, picture, states) {
      spriteRenderer: './Body/Picture',
      squeezeAnimation: './Body',
      sortingGroup: '.',
      foodPriority: priority,
      scale: orderScale / size,
      recipes: ['/' + each.name for each in recipeObjects],
      hasPlate: plate != null,
      [if plate != null then 'plate']: '/' + plateName,
    } + fields)
    + {
      size:: size,
      // The other templates that the food list has to hold for it.
      belongings:: recipeObjects + std.flattenArrays(recipes)
                   + (if plate == null then [] else [s.sprite(plateName, kitchen.art(plate))]),
    },

  // A dish that is cooked on a tool: it has `states`, and flashes before it burns.
  cookedDish(class, item, picture, states, orderScale, recipes=[[]], priority='MAIN_ITEM', plate=null, onPicture={}, fields={}, size=1)::
    kitchen.dish(
      class, item, picture, orderScale, recipes, priority, plate, states,
      onPicture=s.disabled('ColorLerpWithMainParent') + onPicture,
      fields={ burnEffect: './Body/Picture' } + fields,
      size=size
    ),
}
