// The fish shack, third on the spice coast: fish on the left, prawns in the middle, soup and fritters at the sides.
// Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('fish-shack');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/fish-shack/menu.libsonnet';
local stations = import 'restaurants/fish-shack/stations.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local c = kitchen.cue;
local prop = kitchen.prop;

// Each of fish and prawns has a block of three columns: pans at the back, then plates, then stock and bowls.
local FISH_X = -3.2;
local PRAWNS_X = 2.5;
local COLUMN = 1.85;
local TOOLS_Y = -1.45;
local PLATES_Y = -2.95;
local STOCK_Y = -4.22;

local toolLayouts = [
  { scale: 0.9, places: [[0, 0]] },
  { scale: 0.72, places: kitchen.inRow(2, COLUMN) },
  { scale: 0.68, places: kitchen.inRow(3, COLUMN) },
];
local plateLayouts(plateScale) = [
  { scale: 0.62, plateScale: plateScale, places: kitchen.inRow(count, COLUMN) }
  for count in [1, 2, 3]
];

// A tawa's fish browns under its raw picture, which fades over the cook time; it sizzles until it is done.
local fishEffects(level) =
  local smoke = './Smoke', bubbles = './Bubbles', burnt = './Burn Smoke';
  local clear = [c.stop(smoke), c.stop(bubbles), c.stop(burnt), c.burnColour(false), c.overlay(false)];
  s.children([
    fx.flames + s.at(0, -0.3) + s.scaled(0.7),
    fx.oilBubbles('Bubbles', area=[1.6, 0.5]),
    fx.steam('Smoke', width=1.3) + s.at(0, 0.3),
    fx.blackSmoke('Burn Smoke') + s.at(0, 0.3),
  ])
  + s.with('FishPanFx', {
    onCookingStart: [
      c.cookedPicture, c.overlay(true), c.play(smoke), c.play(bubbles), c.stop(burnt), c.burnColour(false),
    ],
    onCooked: [c.overlay(false), c.stop(smoke), c.stop(bubbles), c.stop(burnt), c.burnColour(true)],
    onBurnt: [c.stop(smoke), c.stop(bubbles), c.play(burnt), c.burnColour(false), c.overlay(false)],
    onThrowInDustbinFx: clear,
    onItemPlateServed: clear,
  });

// The prawns toss in bubbling oil while they fry, and lie still once they are done.
local prawnEffects(level) =
  local smoke = './Smoke', bubbles = './Bubbles', burnt = './Burn Smoke';
  local clear = [c.stop(smoke), c.stop(bubbles), c.stop(burnt), c.foodOff('moveWithCurve'), c.burnColour(false)];
  s.children([
    fx.flames + s.at(0, -0.4) + s.scaled(0.7),
    fx.oilBubbles('Bubbles', area=[1.5, 0.5]),
    fx.steam('Smoke', width=1.2) + s.at(0, 0.35),
    fx.blackSmoke('Burn Smoke') + s.at(0, 0.35),
  ])
  + s.with('PrawnsFryerFx', {
    onCookingStart: [c.play(smoke), c.play(bubbles), c.stop(burnt), c.foodOn('moveWithCurve'), c.burnColour(false)],
    onCooked: [c.stop(smoke), c.stop(bubbles), c.stop(burnt), c.foodOff('moveWithCurve'), c.burnColour(true)],
    onBurnt: [c.stop(smoke), c.stop(bubbles), c.play(burnt), c.foodOff('moveWithCurve'), c.burnColour(false)],
    onThrowInDustbinFx: clear,
    onItemPlateServed: clear,
  });

local bowl(ingredient, x, plates, standIn) =
  kitchen.topping(ingredient, at=[x, STOCK_Y], plates=plates, area=[1.5, 1.4, -0.1]) + s.scaled(0.8)
  + kitchen.untilBowlOpens(standIn);
local stock(class, food, x, feeds) =
  kitchen.container(class, food, at=[x, STOCK_Y], area=[2.8, 1.8, -0.05], feeds=feeds) + s.scaled(0.65);

kitchen.restaurant(
  'Fish-Shack-Restaurant',
  items=[
    items.fish, items.pans, items.plates, items.soupPot, items.soup, items.rice,
    items.prawns, items.fryers, items.prawnPlates, items.mintChutney, items.salad, items.fritterKadai, items.fritters,
  ],
  dishes=[menu.fish, menu.soup, menu.prawns, menu.fritters],
  slots=[
    stock('FishContainer', menu.fish, FISH_X, items.pans),
    kitchen.tools(
      'FishPan', items.pans, 'Pan', at=[FISH_X, TOOLS_Y], area=[2.3, 2.0, 0.1],
      feeds=items.plates, layouts=toolLayouts, effects=fishEffects, dialAt=[0, 1.15]
    ),
    kitchen.plates(
      'FishCurryServingPlate', items.plates, 'Fish Plate', at=[FISH_X, PLATES_Y], area=[2.6, 1.9], layouts=plateLayouts(1.3 / menu.fish.size)
    ),
    stations.soupPot(at=[-7.8, -1.5]),
    bowl(menu.rice, FISH_X - 2.1, items.plates, 'kitchen/lemons'),
    stock('PrawnsContainer', menu.prawns, PRAWNS_X, items.fryers)
    + kitchen.untilOpen([prop('ice-box', 0, -0.5, 1.1)]),
    kitchen.tools(
      'PrawnsFryer', items.fryers, 'Fryer', at=[PRAWNS_X, TOOLS_Y], area=[2.3, 2.0, 0.1],
      feeds=items.prawnPlates, layouts=toolLayouts, effects=prawnEffects, dialAt=[0, 1.2]
    )
    + kitchen.untilOpen([prop('net-coil', -1, -0.6, 1.1), prop('fish-basket', 1, -0.5, 1)]),
    kitchen.plates(
      'PrawnsServingPlate', items.prawnPlates, 'Prawn Plate', at=[PRAWNS_X, PLATES_Y], area=[2.6, 1.9],
      layouts=plateLayouts(1.3 / menu.prawns.size)
    )
    + kitchen.untilOpen([prop('masala-tray', 0, -0.3, 1.35)]),
    bowl(menu.mintChutney, PRAWNS_X + 2.1, items.prawnPlates, 'kitchen/mint-and-limes'),
    bowl(menu.salad, FISH_X + 2.1, items.plates, 'kitchen/chillies'),
    stations.fritterKadai(at=[7.2, -1.5])
    + kitchen.untilOpen([prop('coconuts', -0.8, -0.9, 1.15), prop('oil-tin', 0.9, -0.9, 1)]),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.75, -4.62], scale=0.8),
    kitchen.sideProps('fish-basket', 'net-coil'),
    // Small and high enough to clear the tallest head at the first seat.
    kitchen.hanging('Signboard', 'signboard', at=[-5.0, 4.72], degrees=1.5, seconds=4.2) + s.scaled(0.9),
    kitchen.hanging('Left Chime', 'shell-chime', at=[-8.6, 4.46], degrees=6, seconds=2.8),
    kitchen.hanging('Right Chime', 'shell-chime', at=[8.6, 4.46], degrees=6, seconds=3.3),
  ],
)
