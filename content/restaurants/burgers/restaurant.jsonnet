// The burger joint, which is downloaded: first in the night market. Burgers on the left, chicken legs on the right,
// grape juice at the end. Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('burgers');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/burgers/menu.libsonnet';
local stations = import 'restaurants/burgers/stations.libsonnet';

local items = menu.items;
local prop = kitchen.prop;

// Three rows: griddles and grills along the back, plates in the middle, stock and toppings along the front.
// The burgers stand on the gingham mat of the counter.
local BURGERS_X = -1.3;
local CHICKEN_X = 5.35;
local TOOLS_Y = -1.55;
local PLATES_Y = -3.05;
local FRONT = -4.3;

local toolLayouts = [
  { scale: 0.9, places: [[0, 0]] },
  { scale: 0.8, places: kitchen.inRow(2, 2.15) },
  { scale: 0.7, places: kitchen.inRow(3, 1.98) },
];

local burgerPlates = [
  { scale: 0.7, places: kitchen.inRow(2, 2.0) },
  { scale: 0.66, places: kitchen.inRow(3, 1.8) },
  { scale: 0.62, places: kitchen.inRow(4, 1.66) },
];
local chickenPlates = [
  { scale: 0.66, plateScale: 1 / menu.chickenLeg.size, places: kitchen.inRow(count, 1.98) }
  for count in [1, 2, 3]
];

// Each takes 1.4 x 1.2 of the front row, whatever the size of its picture.
local stock(class, food, x, feeds, scale) =
  kitchen.container(class, food, at=[x, FRONT], area=[1.4 / scale, 1.2 / scale, -0.05 / scale], feeds=feeds)
  + s.scaled(scale);
local topping(class, ingredient, x, plates, scale, standIn) =
  stock(class, ingredient, x, plates, scale) + kitchen.untilOpen([prop(standIn, 0, -0.3, 0.8)]);

kitchen.restaurant(
  'Burger-Restaurant',
  items=[
    items.buns, items.patties, items.plates, items.griddles, items.grapeTap, items.grapeJuice,
    items.cheese, items.veggies, items.sauce,
    items.legs, items.grills, items.chickenPlates, items.chutney, items.lime,
  ],
  dishes=[menu.burger, menu.grapeJuice, menu.chickenLeg],
  slots=[
    stock('PattyContainer', menu.patty, -3.95, items.griddles, 0.66),
    stock('BurgerContainer', menu.burger, -2.4, items.plates, 0.52),
    kitchen.tools(
      'PattyFryerCookingTool', items.griddles, 'Griddle', at=[BURGERS_X, TOOLS_Y], area=[2.5, 1.7, 0.1],
      feeds=items.plates, layouts=toolLayouts, effects=stations.griddleEffects, foodAt=[0, -0.18], dialAt=[0, 1.2]
    ),
    kitchen.plates('BurgerServingPlate', items.plates, 'Plate', at=[BURGERS_X, PLATES_Y], area=[2.6, 1.8], layouts=burgerPlates),
    stations.grapeTap(at=[-7.4, -3.7]),
    topping('CheeseSliceContainer', menu.cheese, -0.85, items.plates, 0.64, 'kitchen/steel-plates'),
    topping('BurgerVeggiesContainer', menu.veggies, 0.65, items.plates, 0.86, 'kitchen/tomato-crate'),
    topping('SauceContainer', menu.sauce, 2.15, items.plates, 0.7, 'sauce-bottles'),
    stock('ChickenLegContainer', menu.chickenLeg, 3.7, items.grills, 0.64)
    + kitchen.untilOpen([prop('kitchen/vegetable-crate', 0, -0.4, 1.2)]),
    kitchen.tools(
      'ChickenLegCookingTool', items.grills, 'Grill', at=[CHICKEN_X, TOOLS_Y], area=[2.5, 1.7, 0.1],
      feeds=items.chickenPlates, layouts=toolLayouts, effects=stations.grillEffects, dialAt=[0, 1.2]
    )
    + kitchen.untilOpen([prop('bun-crate', -1, -0.5, 1.1), prop('soda-crate', 1, -0.4, 1)]),
    kitchen.plates(
      'ChickenLegServingPlate', items.chickenPlates, 'Chicken Plate', at=[CHICKEN_X, PLATES_Y], area=[2.8, 1.8],
      layouts=chickenPlates
    )
    + kitchen.untilOpen([prop('takeout-boxes', 0, -0.3, 1)]),
    topping('ChickenChutneyContainer', menu.chutney, 5.25, items.chickenPlates, 0.86, 'kitchen/mortar-and-mint'),
    topping('ChickenLimeContainer', menu.lime, 6.8, items.chickenPlates, 0.86, 'kitchen/lemons'),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.9, -4.6], scale=0.8),
    kitchen.sideProps('kitchen/tomato-crate', 'soda-crate'),
    kitchen.hanging('Signboard', 'signboard', at=[-5.0, 4.5], degrees=1.5, seconds=4.2),
    kitchen.hanging('Left Lantern', 'lantern', at=[-8.6, 4.5], degrees=5, seconds=3.1),
    kitchen.hanging('Right Lantern', 'lantern', at=[8.6, 4.5], degrees=5, seconds=3.6),
  ],
)
