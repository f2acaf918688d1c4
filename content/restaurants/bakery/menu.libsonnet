// What the bakery sells, and what its upgrades cost and bring.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('bakery');
local s = import 'lib/scene.libsonnet';

local SERVINGS = [1, 2, 3];

local items = {
  donuts: kitchen.stockItem('rawDonut', 'Donut', 'donut-tray-#', prices=[17, 20, 24], upgrades=[1000, 3600], opens=61),
  fryers: kitchen.equipmentItem(
    'donutFryer', 'Donut Fryers', 'donut-fryer-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[900, 3300], opens=61
  ),
  plates: kitchen.platesItem('donutPlates', 'Donut Plates', 'donut-plate-#', SERVINGS, upgrades=[800, 3000], opens=61),
  coffeeMachine: kitchen.equipmentItem(
    'coffeeMachine', 'Coffee Machine', 'coffee-machine-#', SERVINGS, cookTimes=[7, 6, 5], upgrades=[850, 3100], opens=61
  ),
  coffee: kitchen.specialItem('coffee', 'Coffee', 'coffee-#', prices=[10, 12, 15], upgrades=[700, 2600], opens=61),
  chocolate: kitchen.stockItem('chocolate', 'Chocolate', 'chocolate-bowl-#', prices=[6, 8, 10], upgrades=[600, 2200], opens=63),
  strawberry: kitchen.stockItem('strawberry', 'Strawberry', 'strawberry-bowl-#', prices=[6, 8, 10], upgrades=[600, 2200], opens=66),
  batter: kitchen.stockItem('waffleBatter', 'Waffle Batter', 'batter-jug-#', prices=[17, 20, 24], upgrades=[1000, 3600], opens=70),
  makers: kitchen.equipmentItem(
    'waffleMaker', 'Waffle Irons', 'waffle-iron-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[900, 3300], opens=70
  ),
  wafflePlates: kitchen.platesItem('wafflePlates', 'Waffle Plates', 'waffle-plate-#', SERVINGS, upgrades=[800, 3000], opens=70),
  cream: kitchen.stockItem('whippedCream', 'Cream', 'cream-bowl-#', prices=[6, 8, 10], upgrades=[600, 2200], opens=73),
  berries: kitchen.stockItem('berries', 'Berries', 'berry-bowl-#', prices=[6, 8, 10], upgrades=[600, 2200], opens=77),
  oven: kitchen.equipmentItem('cakeOven', 'Cake Oven', 'cake-oven-#', SERVINGS, cookTimes=[8, 7, 6], upgrades=[900, 3200], opens=82),
  cake: kitchen.specialItem('cake', 'Cake', 'cake-#', prices=[13, 16, 19], upgrades=[750, 2700], opens=82),
};

{
  items: items,

  // The strawberries sit on the icing, and the berries beside the cream.
  chocolate: kitchen.ingredient('Chocolate', items.chocolate, 'chocolate'),
  strawberry: kitchen.ingredient('Strawberry', items.strawberry, 'strawberry', layer=1),
  cream: kitchen.ingredient('Cream', items.cream, 'cream'),
  berries: kitchen.ingredient('Berries', items.berries, 'berries', layer=1),

  // Levels and tutorials name these recipes by their index.
  // The donut bobs in the oil while it fries.
  donut: kitchen.cookedDish(
    'RawDonut', items.donuts, 'donut-#',
    states={ cooking: 'donut-raw', cooked: 'donut-fried', burnt: 'donut-burnt' },
    recipes=kitchen.everyMixOf([$.chocolate, $.strawberry]),
    orderScale=0.56, size=0.7,
    onPicture=s.disabled('MoveWithCurveOptimized', {
      startPos: [0, 0],
      endPos: [0, 0.08],
      onDisablePos: [0, 0],
      speed: 1.2,
      animationCurve: anim.hop,
      useLoop: true,
    }),
    fields={ moveWithCurveOptimized: './Body/Picture' }
  ),

  coffee: kitchen.dish('Coffee', items.coffee, 'coffee-#', priority='DRINK', orderScale=0.62, states={ cooking: 'pour-glass-front' }),

  waffle: kitchen.cookedDish(
    'Waffle', items.batter { title: 'Waffle' }, 'waffle-#',
    states={ cooking: 'waffle-raw', cooked: 'waffle-cooked', burnt: 'waffle-burnt' },
    recipes=kitchen.everyMixOf([$.cream, $.berries]),
    priority='MAIN_ITEM_1',
    orderScale=0.58, size=0.7
  ),

  // In the oven it is a whole cake rising in its tin; it comes out in slices.
  cake: kitchen.dish(
    'Cake', items.cake, 'cake-#', priority='SIDE_DISH', plate='cake-dish-plate', orderScale=0.6, size=0.7, states={ cooked: 'cake-baking' }
  ),
}
