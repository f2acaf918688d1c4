// Dishes that are put together on their plate, from bread, a cooked filling and garnishes.
local s = import 'lib/scene.libsonnet';

{
  local kitchen = self,
  // A filling has one sorting order, in its pan and in its dish, so the dish's other parts lie around that.
  local around = kitchen { order+: { food: kitchen.order.dish - 5, topping: kitchen.order.dish } },

  // It has `states`, and flashes before it burns. One that `squeezes` has a squeeze of its own.
  filling(class, item, picture, states, onPicture={}, fields={}, squeezes=true)::
    around.ingredient(
      class, item, picture, states=states,
      onPicture=s.disabled('ColorLerpWithMainParent') + onPicture,
      fields={ burnEffect: './Picture', [if squeezes then 'squeezeAnimation']: '.' } + fields
    ) + (if squeezes then kitchen.fx.squeeze else {}),

  // A topping that needs `filling` under it. Layers 1 and 2 lie beneath a bun's top part, 6 and up on it.
  garnish(class, item, picture, filling, layer=1)::
    around.ingredient(class, item, picture, layer, needs=[filling.class]),

  // Its recipes are the filling alone, with the first garnish, with the second, and with both.
  bread(class, item, picture, plate, orderScale, filling, garnishes, priority='MAIN_ITEM', fields={})::
    around.dish(class, item, picture, orderScale, kitchen.everyMixOf(garnishes, [filling]), priority, plate, fields=fields),

  // Added to bread that opens, whose `topPartObject` field is then '/Top Part'.
  opens:: { belongings+: [s.holder('Top Part', 'SpriteRenderer')] },
}
