// The second restaurant: vada pav is made on the left, pav bhaji on the right. Tutorials rely on the order of its slots.
local kitchen = (import 'lib/kitchen.libsonnet')('vada-pav');
local s = import 'lib/scene.libsonnet';
local juicer = import 'restaurants/vada-pav/juicer.libsonnet';
local menu = import 'restaurants/vada-pav/menu.libsonnet';

local items = menu.items;
local fx = kitchen.fx;

local pans(class, item, name, x, feeds, effects) = kitchen.tools(
  class, item, name, at=[x, -1.62], area=[1.92, 2, -0.4], feeds=feeds,
  layouts=[
    { base: 'stove-0', scale: 0.94, places: [[0, 0.06]] },
    { base: 'stove-1', scale: 0.9, places: [[-0.94, 0.04], [0.94, 0.04]] },
    { base: 'stove-2', scale: 0.68, places: [[-1.33, -0.1], [0, -0.1], [1.33, -0.1]] },
  ],
  effects=function(level)
    s.children([fx.flames, fx.steam('Steam', width=1.3) + s.at(0, 0.4), fx.blackSmoke('Smoke') + s.at(0, 0.3)]) + effects
);
local smokes = { effectFryingSmoke: './Steam', effectBurnSomke: './Smoke' };
// The oil simmers from the start, and bubbles around the vada rather than over it.
local simmering = { playOnEnable: true, emissionRate: 10, sortingOrder: kitchen.order.dish - 1 };
local vadaEffects =
  s.children([fx.oilBubbles('Bubbles', fields=simmering) + s.at(0, -0.06)])
  + s.with('VadaCookingToolFX', smokes { effectFryingBubble: './Bubbles' });

local plates(class, item, name, at, area, plateScale) = kitchen.plates(class, item, name, at, area, [
  { scale: 0.75, plateScale: plateScale, places: places }
  for places in [
    [[-0.87, 0], [0.87, 0]],
    [[-0.87, 0.63], [0.87, 0.63], [0, -0.63]],
    [[-0.87, 0.63], [0.87, 0.63], [-0.87, -0.63], [0.87, -0.63]],
  ]
]);

local FRONT_ROW = -4.06;
local topping(ingredient, x, feeds) = kitchen.topping(ingredient, at=[x, FRONT_ROW], plates=feeds);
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
    topping(menu.chutney, -0.8, items.plates),
    topping(menu.chilli, 0.86, items.plates),
    topping(menu.onion, 2.8, items.trays),
    stock('VadaContainer', menu.vada, -4.84, items.pans),
    stock('BhajiContainer', menu.bhaji, 8.54, items.griddles),
    stock('PavBhajiContainer', menu.pavBhaji, 6.52, items.trays),
    stock('VadaPavContainer', menu.vadaPav, -2.8, items.plates),
    plates('PavBhajiPlate', items.trays, 'Tray', at=[3.63, -2.22], area=[2.3, 1.66], plateScale=1 / 1.05),
    plates('VadaPavPlate', items.plates, 'Plate', at=[0.03, -2.24], area=[2.3, 1.66, 0.04], plateScale=0.92),
    pans('VadaCookingTool', items.pans, 'Vada Pan', -3.84, items.plates, vadaEffects),
    pans('BhajiCookingTool', items.griddles, 'Bhaji Pan', 7.5, items.trays, s.with('BhajiCookingToolFX', smokes)),
    juicer(at=[-7.74, -3.2]),
    topping(menu.lemon, 4.46, items.trays),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.56, -4.62]),
    kitchen.hanging('Signboard', 'signboard', at=[-4.9, 4.62], degrees=1.2, seconds=4.2),
    kitchen.hanging('Charm', 'charm', at=[3.3, 4.56], degrees=6, seconds=2.6),
  ],
)
