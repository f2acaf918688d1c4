// Kitchen slots. Each holds its station three times, once for each upgrade level, and stands at `at`; all other places
// are measured from there. An `area` is a tap area: [width, height], or [width, height, y] when it is off centre.
local s = import 'lib/scene.libsonnet';

local LEVELS = [0, 1, 2];
local variantName(level) = 'Variant ' + level;
local variants = ['./' + variantName(level) for level in LEVELS];

{
  local kitchen = self,
  local order = kitchen.order,

  tapArea(area, sortingOrder=order.station)::
    s.tappable(area[0:2], [0, if std.length(area) > 2 then area[2] else 0], sortingOrder),

  // `variant(level)` gives what to add to that level's empty object.
  slot(item, at, loader, loaderFields, variant)::
    s.object(item.slotName, [s.object(variantName(level)) + variant(level) + s.off for level in LEVELS])
    + { position: at }
    + s.with('Loader', { itemId: item.id, items: variants })
    + s.with(loader, loaderFields),

  // Hands `food` on to the slot of the item `feeds`.
  container(class, food, at, area, feeds, picture=null, fields={})::
    local pictures = kitchen.picturesOf(food.item, picture);
    kitchen.slot(
      food.item, at, 'ContainerDataLoader', { data: food.item.data, containers: variants },
      function(level)
        s.children([s.sprite('Picture', pictures[level], order.station)])
        + kitchen.tapArea(area)
        + kitchen.fx.bounce('./Picture')
        + s.with(class, { eatableTemplate: food.ref, requiredLoader: feeds.slot } + fields)
    ),

  // A container of the class that goes with the ingredient's. The default area fits the shared bowls.
  topping(ingredient, at, plates, area=[1.5, 1.3, -0.14])::
    kitchen.container(ingredient.class + 'Container', ingredient, at, area, plates),

  // `count` places side by side, centred on x = 0.
  inRow(count, spacing, y=0):: [[(index - (count - 1) / 2) * spacing, y] for index in std.range(0, count - 1)],

  // A layout is { places: [[x, y], ...], scale: 1, base: 'picture that they stand on', props: [...] }; only `places`
  // is needed.
  local layOut(item, layout, level, name, member) =
    assert std.length(layout.places) == item.table.numberOfServings[level] :
           '%s: level %d has %d places, but its servings say otherwise' % [item.id, level, std.length(layout.places)];
    local members = std.mapWithIndex(
      function(index, place) s.object(name + ' ' + index) + { position: place, scale: std.get(layout, 'scale', 1) } + member,
      layout.places
    );
    local base = if 'base' in layout then [s.sprite('Base', kitchen.art(layout.base), order.base)] else [];
    s.children(base + std.get(layout, 'props', []) + members)
    + { members:: ['./' + each.name for each in members] },

  // Tools named '<name> 0', '<name> 1'... `effects(level)` adds the effect component and its parts to each one.
  tools(class, item, name, at, area, feeds, layouts, effects, foodAt=[0, 0], dialAt=[0, 1.1], picture=null, fields={})::
    local pictures = kitchen.picturesOf(item, picture);
    local tool(level) =
      s.with('SpriteRenderer', { sprite: pictures[level], sortingOrder: order.station })
      + s.children([
        s.object('Food Position') + { position: foodAt },
        s.object('Timer Position') + { position: dialAt, scale: 1 / std.get(layouts[level], 'scale', 1) },
      ])
      + kitchen.tapArea(area)
      + s.with(class, {
        requiredLoader: feeds.slot,
        toolFoodPosition: './Food Position',
        timerPosition: './Timer Position',
        toolFX: '.',
      } + fields)
      + effects(level);
    kitchen.slot(
      item, at, 'CookingToolDataLoader', { equipmentData: item.data, cookingToolHandlers: variants },
      function(level)
        local row = layOut(item, layouts[level], level, name, tool(level));
        row + s.with('CookingToolsHandler', { cookingTools: row.members })
    ),

  // Plates named '<name> 0', '<name> 1'... A layout's `plateScale` sizes the dishes on them, before the usual 0.9,
  // and its `area` replaces the general one.
  plates(class, item, name, at, area, layouts, picture=null, fields={}, extra={})::
    local pictures = kitchen.picturesOf(item, picture);
    local plate(level) =
      s.with('SpriteRenderer', { sprite: pictures[level], sortingOrder: order.plate })
      + kitchen.tapArea(std.get(layouts[level], 'area', area), order.plate)
      + kitchen.fx.bounce('.', std.get(layouts[level], 'scale', 1), 1.05)
      + s.with(class, { plateScale: std.get(layouts[level], 'plateScale', 1) } + fields)
      + extra;
    kitchen.slot(
      item, at, 'PlateDataLoader', { data: item.data },
      function(level)
        local row = layOut(item, layouts[level], level, name, plate(level));
        row + s.with('ServingPlateHandler', { servingPlates: row.members })
    ),

  // The slot of any machine `item` that makes `food`.
  dispenserSlot(item, food, at, variant)::
    kitchen.slot(
      item, at, 'DispenserDataLoader', { equipmentData: item.data, specialFoodItemData: food.item.data, dispensers: variants }, variant
    ),

  // A machine that makes `food`. `fields` are its own class's; `parts(level)` adds its row, tap areas and effects.
  dispenser(class, item, food, at, dialAt, fields, parts, picture=null)::
    local pictures = kitchen.picturesOf(item, picture);
    kitchen.dispenserSlot(
      item, food, at,
      function(level)
        s.children([s.sprite('Machine', pictures[level], order.station), s.object('Timer Position') + { position: dialAt }])
        + s.with(class, { eatableTemplate: food.ref, timerPosition: './Timer Position' } + fields)
        + parts(level)
    ),

  // A batch dispenser's dishes, named '<name> 0'... Their `members` are the paths for a handler or a machine to list.
  dishes(class, item, level, name, layout, extra={}, fields={})::
    layOut(item, layout, level, name, s.with(class, { dishOrder: order.dish } + fields) + extra),
}
