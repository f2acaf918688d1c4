// The second restaurant: vada pav is made on the left, pav bhaji on the right. Tutorials rely on the order of its slots.
local kitchen = (import 'lib/kitchen.libsonnet')('vada-pav');
local s = import 'lib/scene.libsonnet';
local juicer = import 'restaurants/vada-pav/juicer.libsonnet';
local menu = import 'restaurants/vada-pav/menu.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local prop = kitchen.prop;

local pans(class, item, name, x, feeds, effects, sparePot) = kitchen.tools(
  class, item, name, at=[x, -1.62], area=[1.92, 2, -0.4], feeds=feeds,
  layouts=[
    { base: 'stove-0', places: [[0.78, 0.1]], props: [prop(sparePot, -1.1, -0.74, 1.1)] },
    { base: 'stove-1', scale: 0.9, places: [[-0.94, 0.04], [0.94, 0.04]] },
    { base: 'stove-2', scale: 0.68, places: [[-1.33, -0.1], [0, -0.1], [1.33, -0.1]] },
  ],
  effects=function(level)
    s.children([fx.flames, fx.steam('Steam', width=1.3) + s.at(0, 0.4), fx.blackSmoke('Smoke') + s.at(0, 0.3)]) + effects
);
local steam = './Steam', smoke = './Smoke', bubbles = './Bubbles';
local smokes = { effectFryingSmoke: steam, effectBurnSomke: smoke };
local c = kitchen.cue;
// Undoes what the pan did to the food's picture, after `first`.
local calm(first) = [first, c.burnColour(false), c.resetPicture];
// The oil simmers from the start, and bubbles around the vada rather than over it.
local simmering = { playOnEnable: true, emissionRate: 10, sortingOrder: kitchen.order.dish - 1 };
local resting = [c.stop(steam), c.stop(smoke)];
local vadaEffects =
  s.children([fx.oilBubbles('Bubbles', fields=simmering) + s.at(0, -0.06)])
  + s.with('VadaCookingToolFX', smokes {
    effectFryingBubble: bubbles,
    onCookingStart: [c.play(bubbles), c.play(steam), c.foodOn('myAnimation'), c.squeeze],
    onCooked: [c.stop(steam), c.burnColour(true), c.squeeze],
    onBurnt: [c.stop(steam), c.play(smoke)] + calm(c.foodOff('myAnimation')),
    onIngredientAdded: resting + calm(c.foodOff('myAnimation')),
    onThrowInDustbinFx: resting,
  });
// A bhaji that could not burn leaves the pan with its overlay still on, so every way out takes it off.
local bhajiEffects = s.with('BhajiCookingToolFX', smokes {
  onCookingStart: [c.play(steam), c.squeeze, c.cookedPicture, c.overlay(true)],
  onCooked: [c.stop(steam), c.burnColour(true), c.squeeze, c.overlay(false)],
  onBurnt: [c.stop(steam), c.play(smoke)] + calm(c.overlay(false)),
  onIngredientAdded: [c.stop(steam), c.stop(smoke)] + calm(c.overlay(false)),
  onThrowInDustbinFx: [c.stop(steam), c.stop(smoke)],
});

// Two plates stand in a row, where a dish may be taller; more stand in two rows.
local plates(class, item, name, x, plateScales) =
  local back = [[-0.87, 0.64], [0.87, 0.64]];
  kitchen.plates(class, item, name, at=[x, -2.22], area=[2.3, 1.7, 0.06], layouts=[
    { scale: 0.75, plateScale: plateScales[0], area: [2.3, 2.2, 0.2], places: kitchen.inRow(2, 1.74, -0.1) },
    { scale: 0.75, plateScale: plateScales[1], places: back + [[0, -0.66]] },
    { scale: 0.75, plateScale: plateScales[1], places: back + kitchen.inRow(2, 1.74, -0.66) },
  ]);

local FRONT_ROW = -4.06;
local topping(ingredient, x, feeds, standIn) =
  kitchen.topping(ingredient, at=[x, FRONT_ROW], plates=feeds) + kitchen.untilOpen([prop(standIn, 0, -0.36, 0.92)]);
local stock(class, food, x, feeds) = kitchen.container(class, food, at=[x, FRONT_ROW + 0.1], area=[1.94, 1.36, -0.08], feeds=feeds);

kitchen.restaurant(
  'Vada-Pav-Restaurant',
  items=[
    items.vadaPav, items.vada, items.plates, items.pans, items.juicer, items.juice,
    items.pavBhaji, items.bhaji, items.trays, items.griddles,
    items.chutney, items.onion, items.chilli, items.lemon,
  ],
  dishes=[menu.juice, menu.vadaPav, menu.pavBhaji],
  slots=[
    topping(menu.chutney, -0.8, items.plates, standIn='kitchen/garlic'),
    topping(menu.chilli, 0.86, items.plates, standIn='kitchen/chillies'),
    topping(menu.onion, 2.8, items.trays, standIn='kitchen/onions'),
    stock('VadaContainer', menu.vada, -4.84, items.pans),
    stock('BhajiContainer', menu.bhaji, 8.54, items.griddles)
    + kitchen.untilOpen([prop('kitchen/vegetable-crate', -0.1, -0.6, 1.1)]),
    stock('PavBhajiContainer', menu.pavBhaji, 6.52, items.trays)
    + kitchen.untilOpen([prop('kitchen/tomato-crate', 0.1, -0.6, 1.1)]),
    stock('VadaPavContainer', menu.vadaPav, -2.8, items.plates),
    plates('PavBhajiPlate', items.trays, 'Tray', 3.63, plateScales=[0.95, 0.95])
    + kitchen.untilOpen([prop('kitchen/tiffins', 0.7, -0.2, 1.1), prop('kitchen/steel-plates', -0.7, -0.8, 1.1)]),
    plates('VadaPavPlate', items.plates, 'Plate', 0.03, plateScales=[1.05, 0.82]),
    pans('VadaCookingTool', items.pans, 'Vada Pan', -3.84, items.plates, vadaEffects, sparePot='kitchen/tea-kettle'),
    pans('BhajiCookingTool', items.griddles, 'Bhaji Pan', 7.5, items.trays, bhajiEffects, sparePot='kitchen/brass-pot')
    + kitchen.untilOpen([prop('kitchen/potato-sack', -0.95, -1.2, 1.35), prop('kitchen/flour-sack', 1.05, -1.2, 1.25)]),
    juicer(at=[-7.74, -3.2]),
    topping(menu.lemon, 4.46, items.trays, standIn='kitchen/lemons'),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.56, -4.62]),
    kitchen.sideProps('kitchen/mango-crate', 'kitchen/water-pots'),
    kitchen.hanging('Signboard', 'signboard', at=[-4.9, 4.62], degrees=1.2, seconds=4.2),
    kitchen.hanging('Charm', 'charm', at=[3.3, 4.56], degrees=6, seconds=2.6),
  ],
)
