// The bakery, last of the night market, which is downloaded: coffee on the left, donuts and waffles in the middle, the
// cake oven on the right. Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('bakery');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/bakery/menu.libsonnet';
local stations = import 'restaurants/bakery/stations.libsonnet';

local items = menu.items;
local prop = kitchen.prop;

// Each of donuts and waffles has a block of three columns: tools at the back, then plates, then stock and bowls.
local DONUT_X = -2.8;
local WAFFLE_X = 2.8;
local COLUMN = 1.8;
local TOOLS_Y = -1.5;
local PLATES_Y = -2.95;
local STOCK_Y = -4.22;
local BOWL_OFFSET = 2.0;

local toolLayouts = [
  { scale: 0.86, places: [[0, 0]] },
  { scale: 0.7, places: kitchen.inRow(2, COLUMN) },
  { scale: 0.66, places: kitchen.inRow(3, COLUMN) },
];
local plateLayouts(dish) = [
  { scale: 0.62, plateScale: 1.25 / dish.size, places: kitchen.inRow(count, COLUMN) }
  for count in [1, 2, 3]
];

local bowl(ingredient, x, plates, standIn) =
  kitchen.topping(ingredient, at=[x, STOCK_Y], plates=plates, area=[1.5, 1.4, -0.1]) + s.scaled(0.8)
  + kitchen.untilBowlOpens(standIn);
local stock(class, food, x, feeds) =
  kitchen.container(class, food, at=[x, STOCK_Y], area=[2.4, 1.7, -0.05], feeds=feeds) + s.scaled(0.7);

kitchen.restaurant(
  'Bakery-Restaurant',
  items=[
    items.donuts, items.fryers, items.plates, items.coffeeMachine, items.coffee, items.chocolate, items.strawberry,
    items.batter, items.makers, items.wafflePlates, items.cream, items.berries, items.oven, items.cake,
  ],
  dishes=[menu.donut, menu.coffee, menu.waffle, menu.cake],
  slots=[
    stock('RawDonutContainer', menu.donut, DONUT_X, items.fryers),
    kitchen.tools(
      'DonutFryer', items.fryers, 'Fryer', at=[DONUT_X, TOOLS_Y], area=[2.3, 2.0, 0.1],
      feeds=items.plates, layouts=toolLayouts, effects=stations.fryerEffects, dialAt=[0, 1.2]
    ),
    kitchen.plates(
      'DonutServingPlate', items.plates, 'Donut Plate', at=[DONUT_X, PLATES_Y], area=[2.6, 1.9], layouts=plateLayouts(menu.donut)
    ),
    stations.coffeeMachine(at=[-7.5, -3.2]),
    bowl(menu.chocolate, DONUT_X - BOWL_OFFSET, items.plates, 'choc-bars'),
    bowl(menu.strawberry, DONUT_X + BOWL_OFFSET, items.plates, 'berry-punnet'),
    stock('WaffleBatterContainer', menu.waffle, WAFFLE_X, items.makers)
    + kitchen.untilOpen([prop('egg-tray', 0, -0.4, 1)]),
    kitchen.tools(
      'WaffleMaker', items.makers, 'Waffle Iron', at=[WAFFLE_X, TOOLS_Y], area=[2.3, 2.0, 0.1],
      feeds=items.wafflePlates, layouts=toolLayouts, effects=stations.ironEffects, dialAt=[0, 1.3],
      picture='waffle-base-#'
    )
    + kitchen.untilOpen([prop('bread-basket', -0.9, -0.5, 1), prop('mixing-bowl', 1.1, -0.5, 0.9)]),
    kitchen.plates(
      'WaffleServingPlate', items.wafflePlates, 'Waffle Plate', at=[WAFFLE_X, PLATES_Y], area=[2.6, 1.9],
      layouts=plateLayouts(menu.waffle)
    )
    + kitchen.untilOpen([prop('kitchen/brass-plates', 0, -0.3, 1)]),
    bowl(menu.cream, WAFFLE_X - BOWL_OFFSET, items.wafflePlates, 'sugar-jars'),
    bowl(menu.berries, WAFFLE_X + BOWL_OFFSET, items.wafflePlates, 'kitchen/lemons'),
    stations.cakeOven(at=[7.6, -1.6])
    + kitchen.untilOpen([prop('cake-stand', -0.4, -0.7), prop('kitchen/flour-sack', 1.2, -1.2, 0.9)]),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.75, -4.62], scale=0.8),
    kitchen.sideProps('kitchen/flour-sack', 'bread-basket'),
    kitchen.hanging('Signboard', 'signboard', at=[-4.6, 4.5], degrees=1.5, seconds=4.2),
    kitchen.hanging('Left Lantern', 'lantern', at=[-9.2, 4.56], degrees=4),
    kitchen.hanging('Right Lantern', 'lantern', at=[9.2, 4.56], degrees=4, seconds=3.9),
  ],
)
