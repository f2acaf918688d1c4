// The burger joint, which is downloaded: first in the night market. Burgers on the left, chicken legs on the right,
// grape juice at the end. Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('burgers');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/burgers/menu.libsonnet';
local stations = import 'restaurants/burgers/stations.libsonnet';

local items = menu.items;
local prop = kitchen.prop;

// Three rows: griddles and grills along the back, plates in the middle, stock and toppings along the front.
local BURGERS_X = -1.7;
local CHICKEN_X = 5.6;
local TOOLS_Y = -1.6;
local PLATES_Y = -3.0;
local FRONT = -4.3;

local toolLayouts = [
  { scale: 0.72, places: [[0, 0]] },
  { scale: 0.7, places: kitchen.inRow(2, 1.95) },
  { scale: 0.68, places: kitchen.inRow(3, 1.95) },
];

local burgerPlates = [
  { scale: 0.6, places: kitchen.inRow(count, 1.55) }
  for count in [2, 3, 4]
];
local chickenPlates = [
  { scale: 0.62, places: kitchen.inRow(count, 1.95) }
  for count in [1, 2, 3]
];

// Each takes 1.45 x 1.2 of the front row, whatever the size of its picture.
local stock(class, food, x, feeds, scale) =
  kitchen.container(class, food, at=[x, FRONT], area=[1.45 / scale, 1.2 / scale, -0.05 / scale], feeds=feeds)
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
    stock('PattyContainer', menu.patty, -4.0, items.griddles, 0.62),
    stock('BurgerContainer', menu.burger, -2.25, items.plates, 0.5),
    kitchen.tools(
      'PattyFryerCookingTool', items.griddles, 'Griddle', at=[BURGERS_X, TOOLS_Y], area=[2.6, 1.8, 0.1],
      feeds=items.plates, layouts=toolLayouts, effects=stations.griddleEffects, foodAt=[0, -0.18], dialAt=[0, 1.2]
    ),
    kitchen.plates('BurgerServingPlate', items.plates, 'Plate', at=[BURGERS_X, PLATES_Y], area=[2.45, 1.9], layouts=burgerPlates),
    stations.grapeTap(at=[-7.4, -3.7]),
    topping('CheeseSliceContainer', menu.cheese, -0.55, items.plates, 0.6, 'kitchen/steel-plates'),
    topping('BurgerVeggiesContainer', menu.veggies, 1.0, items.plates, 0.8, 'kitchen/tomato-crate'),
    topping('SauceContainer', menu.sauce, 2.5, items.plates, 0.6, 'kitchen/pickle-jars'),
    stock('ChickenLegContainer', menu.chickenLeg, 4.1, items.grills, 0.6)
    + kitchen.untilOpen([prop('kitchen/vegetable-crate', 0, -0.4, 1.2)]),
    kitchen.tools(
      'ChickenLegCookingTool', items.grills, 'Grill', at=[CHICKEN_X, TOOLS_Y], area=[2.6, 1.8, 0.1],
      feeds=items.chickenPlates, layouts=toolLayouts, effects=stations.grillEffects, dialAt=[0, 1.2]
    )
    + kitchen.untilOpen([prop('kitchen/water-pots', -1, -0.3, 1.1), prop('kitchen/brass-pot', 1, -0.4, 1)]),
    kitchen.plates(
      'ChickenLegServingPlate', items.chickenPlates, 'Chicken Plate', at=[CHICKEN_X, PLATES_Y], area=[2.9, 1.9],
      layouts=chickenPlates
    )
    + kitchen.untilOpen([prop('kitchen/tiffins', 0, -0.3, 1)]),
    topping('ChickenChutneyContainer', menu.chutney, 5.7, items.chickenPlates, 0.8, 'kitchen/mortar-and-mint'),
    topping('ChickenLimeContainer', menu.lime, 7.3, items.chickenPlates, 0.8, 'kitchen/lemons'),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.9, -4.6], scale=0.8),
    kitchen.sideProps('kitchen/tomato-crate', 'kitchen/water-pots'),
    kitchen.hanging('Signboard', 'signboard', at=[-5.0, 4.5], degrees=1.5, seconds=4.2),
    kitchen.hanging('Left Lantern', 'lantern', at=[-8.6, 4.5], degrees=5, seconds=3.1),
    kitchen.hanging('Right Lantern', 'lantern', at=[8.6, 4.5], degrees=5, seconds=3.6),
  ],
)
