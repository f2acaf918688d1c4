// The ice-cream parlour, which is downloaded. Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('ice-cream');
local s = import 'lib/scene.libsonnet';
local dispensers = import 'restaurants/ice-cream/dispensers.libsonnet';
local menu = import 'restaurants/ice-cream/menu.libsonnet';
local mixers = import 'restaurants/ice-cream/mixers.libsonnet';

local items = menu.items;

// Machines and jars stand along the back of the counter, and dishes along the front.
local BACK = -1.84;
local FRONT = -3.8;

local plateLayouts = [
  { scale: 1.2, plateScale: 0.87, places: kitchen.inRow(2, 1.9) },
  { scale: 1.14, plateScale: 0.87, places: kitchen.inRow(3, 1.42) },
  // Four in a row leave a dish no room to spare: a shake's handle would reach over into its neighbour.
  { plateScale: 0.8, places: kitchen.inRow(4, 1.12) },
];

local plates(class, item, name, x, picture, extra={}) = kitchen.plates(
  class, item, name, [x, FRONT], [1.12, 1.6, -0.03], plateLayouts, picture, { plateOrder: kitchen.order.dish }, extra
);
local coneRing = s.children([s.sprite('Ring', kitchen.art('cone-ring'), kitchen.order.cover)]);

local prop = kitchen.prop;
local jar(ingredient, x, plates, standIn) =
  kitchen.topping(ingredient, [x, -1.82], plates, area=[1.14, 1.7, 0.08]) + kitchen.untilOpen([prop(standIn, 0, -0.64, 0.95)]);

kitchen.restaurant(
  'Ice-Cream-Restaurant',
  items=[
    items.milk, items.shakeMakers, items.shakePlates, items.cream, items.iceCreamMakers, items.coneStands,
    items.cherry, items.syrup, items.flossMaker, items.cottonCandy, items.wafer, items.candies, items.juicer, items.cherryJuice,
  ],
  dishes=[menu.milkShake, menu.iceCream, menu.cottonCandy, menu.cherryJuice],
  slots=[
    kitchen.container('RawMilkContainer', menu.milkShake, at=[-5.56, -3.9], area=[1.62, 1.7], feeds=items.shakeMakers),
    mixers.shakeMakers(at=[-4.4, BACK]),
    plates('MilkShakeServingPlate', items.shakePlates, 'Shake Plate', -2.36, 'coaster-#'),
    kitchen.container('RawCreamContainer', menu.iceCream, at=[5.42, -3.86], area=[1.44, 1.66], feeds=items.iceCreamMakers),
    mixers.iceCreamMakers(at=[4.42, BACK]),
    plates('IceCreamePlate', items.coneStands, 'Cone Stand', 2.36, 'cone-stand-#', coneRing),
    jar(menu.cherry, -1.74, items.shakePlates, standIn='flowers'),
    jar(menu.syrup, 0.58, items.coneStands, standIn='spoons'),
    jar(menu.wafer, -0.58, items.shakePlates, standIn='straws'),
    jar(menu.candies, 1.74, items.coneStands, standIn='pinwheel'),
    dispensers.flossMaker(at=[7.9, -1.8])
    + kitchen.untilOpen([prop('chalkboard', 0, -1.1), prop('kitchen/mango-crate', 0, -2.7, 1.15)]),
    dispensers.juicer(at=[-7.98, -3.06]) + kitchen.untilOpen([prop('radio', 0, 0.2, 1.15)]),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.7, -3.96], scale=0.94),
    kitchen.sideProps('flowers', 'paper-tubs'),
    prop('napkins', -7.16, -4.48),
    kitchen.hanging('Left Lantern', 'star-lantern', at=[-9.24, 4.56], degrees=4),
    kitchen.hanging('Right Lantern', 'star-lantern', at=[9.24, 4.56], degrees=4, seconds=3.9),
    kitchen.hanging('Balloons', 'balloons', at=[-3.3, 0.68], degrees=5, seconds=4.5),
  ],
)
