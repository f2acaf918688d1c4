// The noodle bar, the night market's second restaurant, which is downloaded: soup on the left, noodles and spring
// rolls in the middle, momos on the right. Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('noodle-bar');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/noodle-bar/menu.libsonnet';
local stations = import 'restaurants/noodle-bar/stations.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local c = kitchen.cue;
local order = kitchen.order;
local prop = kitchen.prop;

// Each of noodles and rolls has a block of three columns: tools at the back, then plates, then stock and toppings.
local NOODLES_X = -3.2;
local ROLLS_X = 2.5;
local COLUMN = 1.85;
local TOOLS_Y = -1.15;
local PLATES_Y = -3.0;
local STOCK_Y = -4.25;

local toolLayouts = [
  { scale: 0.85, places: [[0, 0]] },
  { scale: 0.72, places: kitchen.inRow(2, COLUMN) },
  { scale: 0.68, places: kitchen.inRow(3, COLUMN) },
];

// The noodles boil inside the pot's mouth, and toss there until they burn or leave; the rim lies over them.
local noodleEffects(level) =
  local smoke = './Particle System - Noodles Smoke', burnt = './Particle System - Noodles Burning Smoke';
  local bubbles = './Particle System - Noodles Bubbles';
  local still = [c.stop(smoke), c.stop(burnt), c.stop(bubbles), c.foodOff('moveWithCurveOptimized')];
  s.children([
    s.object('Pot Mask') + s.sized(1.52, 0.44) + s.with('Mask', { shape: 'ELLIPSE' }),
    s.sprite('Rim', kitchen.art('pot-rim-' + level), order.cover),
    fx.oilBubbles('Particle System - Noodles Bubbles', area=[1.3, 0.3]),
    fx.steam('Particle System - Noodles Smoke', width=1.3) + s.at(0, 0.3),
    fx.blackSmoke('Particle System - Noodles Burning Smoke') + s.at(0, 0.3),
  ])
  + s.with('NoodlePotFx', {
    normalSmoke: smoke,
    burnSmoke: burnt,
    fryingBubbles: bubbles,
    onCookingStart: [
      c.burnColour(false), c.squeeze, c.play(smoke), c.stop(burnt), c.play(bubbles), c.foodOn('moveWithCurveOptimized'),
      c.enclose('./Pot Mask'),
    ],
    onCooked: [
      c.burnColour(true), c.squeeze, c.play(smoke), c.stop(burnt), c.stop(bubbles), c.foodOn('moveWithCurveOptimized'),
    ],
    onBurnt: [c.stop(smoke), c.play(burnt), c.stop(bubbles), c.foodOff('moveWithCurveOptimized')],
    onThrowInDustbinFx: [c.burnColour(false)] + still,
    onItemPlateServed: [c.burnColour(false), c.squeeze] + still,
  });

// The rolls bob in the bubbling oil while they fry and wait, and lie still once they burn or leave.
local rollEffects(level) =
  local smoke = './Particle System - Spring Rolls Smoke', burnt = './Particle System - Spring Rolls Burning Smoke';
  local bubbles = './Particle System - Spring Rolls Bubbles';
  local still = [c.stop(smoke), c.stop(burnt), c.stop(bubbles), c.foodOff('moveWithCurveOptimized')];
  s.children([
    fx.oilBubbles('Particle System - Spring Rolls Bubbles', area=[1.6, 0.4]),
    fx.steam('Particle System - Spring Rolls Smoke', width=1.4) + s.at(0, 0.35),
    fx.blackSmoke('Particle System - Spring Rolls Burning Smoke') + s.at(0, 0.35),
  ])
  + s.with('SpringRollFryerFx', {
    normalSmoke: smoke,
    burnSmoke: burnt,
    fryingBubbles: bubbles,
    onCookingStart: [
      c.burnColour(false), c.squeeze, c.play(smoke), c.stop(burnt), c.play(bubbles), c.foodOn('moveWithCurveOptimized'),
    ],
    onCooked: [
      c.burnColour(true), c.squeeze, c.play(smoke), c.stop(burnt), c.stop(bubbles), c.foodOn('moveWithCurveOptimized'),
    ],
    onBurnt: [c.stop(smoke), c.play(burnt), c.stop(bubbles), c.foodOff('moveWithCurveOptimized')],
    onThrowInDustbinFx: [c.burnColour(false)] + still,
    onItemPlateServed: [c.burnColour(false), c.squeeze] + still,
  });

local bowlLayouts = [
  { scale: 0.62, plateScale: 1.1, places: kitchen.inRow(count, 1.4) }
  for count in [2, 3, 4]
];
local rollPlateLayouts = [
  { scale: 0.6, plateScale: 1.1, places: kitchen.inRow(count, COLUMN) }
  for count in [1, 2, 3]
];

local bowl(ingredient, x, plates, standIn, y=STOCK_Y) =
  kitchen.topping(ingredient, at=[x, y], plates=plates, area=[1.5, 1.4, -0.1]) + s.scaled(0.8)
  + kitchen.untilBowlOpens(standIn);
local stock(class, food, x, feeds) =
  kitchen.container(class, food, at=[x, STOCK_Y], area=[2.6, 1.6, -0.1], feeds=feeds) + s.scaled(0.7);

kitchen.restaurant(
  'Noodle-Bar-Restaurant',
  items=[
    items.noodles, items.pots, items.bowls, items.soupPot, items.soup, items.manchurian, items.springOnions,
    items.rolls, items.fryers, items.rollPlates, items.soyaSauce, items.steamer, items.momo, items.sezwanSauce,
  ],
  dishes=[menu.noodles, menu.soup, menu.springRoll, menu.momo],
  slots=[
    stock('RawNoodlesContainer', menu.noodles, NOODLES_X, items.pots),
    kitchen.tools(
      'NoodlePot', items.pots, 'Pot', at=[NOODLES_X, TOOLS_Y], area=[2.3, 1.65, -0.55],
      feeds=items.bowls, layouts=toolLayouts, effects=noodleEffects, dialAt=[0, 1.0]
    ),
    kitchen.plates('NoodleBowlPlate', items.bowls, 'Bowl', at=[NOODLES_X, PLATES_Y], area=[2.0, 1.8], layouts=bowlLayouts),
    stations.soupPot(at=[-7.8, -1.75]),
    bowl(menu.manchurian, NOODLES_X - 2.1, items.bowls, 'cabbage-basket'),
    bowl(menu.springOnions, NOODLES_X + 2.1, items.bowls, 'kitchen/garlic'),
    stock('SpringRollContainer', menu.springRoll, ROLLS_X, items.fryers)
    + kitchen.untilOpen([prop('noodle-boxes', 0, -0.4, 1)]),
    kitchen.tools(
      'SpringRollFryer', items.fryers, 'Fryer', at=[ROLLS_X, TOOLS_Y], area=[2.4, 1.7, -0.45],
      feeds=items.rollPlates, layouts=toolLayouts, effects=rollEffects, dialAt=[0, 1.15]
    )
    + kitchen.untilOpen([prop('wok-stand', 0, -0.7, 1.2)]),
    kitchen.plates(
      'SpringRollPlate', items.rollPlates, 'Roll Plate', at=[ROLLS_X, PLATES_Y], area=[2.6, 1.9], layouts=rollPlateLayouts
    )
    + kitchen.untilOpen([prop('kitchen/steel-plates', 0, -0.3, 1)]),
    // The bottle stands tall: to the right and low, its cap finds room between the roll plates and the momo plates.
    bowl(menu.soyaSauce, ROLLS_X + 2.8, items.rollPlates, 'kitchen/mint-and-limes', y=STOCK_Y - 0.15),
    stations.steamer(at=[7.45, -1.35]) + kitchen.untilOpen([prop('steamer-stack', 0, -0.6)]),
    kitchen.topping(menu.sezwanSauce, at=[6.6, STOCK_Y - 0.1], plates=items.steamer, area=[1.5, 1.4, -0.1]) + s.scaled(0.8)
    + kitchen.untilOpen([prop('kitchen/chillies', 0, -0.4)]),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.75, -4.62], scale=0.8),
    kitchen.sideProps('steamer-stack', 'noodle-boxes'),
    kitchen.hanging('Signboard', 'signboard', at=[-5.0, 4.5], degrees=1.5, seconds=4.2),
    kitchen.hanging('Left Lantern', 'lantern', at=[-9.3, 4.56], degrees=5, seconds=3.1),
    kitchen.hanging('Right Lantern', 'lantern', at=[9.3, 4.56], degrees=5, seconds=3.6),
  ],
)
