// What the noodle bar sells, and what its upgrades cost and bring.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('noodle-bar');
local s = import 'lib/scene.libsonnet';

local SERVINGS = [1, 2, 3];

local items = {
  noodles: kitchen.stockItem('rawNoodles', 'Noodles', 'noodle-nests-#', prices=[15, 18, 22], upgrades=[950, 3400], opens=31),
  pots: kitchen.equipmentItem(
    'noodlePot', 'Noodle Pots', 'pot-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[850, 3200], opens=31
  ),
  bowls: kitchen.platesItem('noodleBowls', 'Noodle Bowls', 'noodle-bowl-#', [2, 3, 4], upgrades=[750, 2900], opens=31),
  soupPot: kitchen.equipmentItem(
    'vegSoupPot', 'Soup Pot', 'soup-pot-#', SERVINGS, cookTimes=[7, 6, 5], upgrades=[800, 3000], opens=31
  ),
  soup: kitchen.specialItem('vegSoup', 'Veg Soup', 'soup-#', prices=[9, 11, 14], upgrades=[650, 2400], opens=31),
  manchurian: kitchen.stockItem('manchurian', 'Manchurian', 'manchurian-bowl-#', prices=[6, 8, 10], upgrades=[600, 2200], opens=33),
  springOnions: kitchen.stockItem(
    'springOnions', 'Spring Onions', 'onion-bowl-#', prices=[4, 6, 8], upgrades=[500, 1900], opens=36
  ),
  rolls: kitchen.stockItem('rawSpringRolls', 'Spring Rolls', 'roll-tray-#', prices=[13, 16, 19], upgrades=[950, 3400], opens=40),
  fryers: kitchen.equipmentItem(
    'rollFryer', 'Roll Fryers', 'roll-fryer-#', SERVINGS, cookTimes=[5, 5, 4], burnTimes=[8, 8, 8], upgrades=[850, 3200], opens=40
  ),
  rollPlates: kitchen.platesItem('rollPlates', 'Roll Plates', 'roll-plate-#', SERVINGS, upgrades=[750, 2900], opens=40),
  soyaSauce: kitchen.stockItem('soyaSauce', 'Soya Sauce', 'soya-bottle-#', prices=[4, 6, 8], upgrades=[500, 1900], opens=44),
  steamer: kitchen.equipmentItem(
    'momoSteamer', 'Momo Steamer', 'steamer-#', SERVINGS, cookTimes=[8, 7, 6], upgrades=[900, 3300], opens=48
  ),
  momo: kitchen.specialItem('momo', 'Momo', 'momo-#', prices=[12, 15, 18], upgrades=[750, 2700], opens=48),
  sezwanSauce: kitchen.stockItem('sezwanSauce', 'Sezwan Sauce', 'sezwan-jar-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=52),
};

// Noodles and rolls toss in the pot and the oil while they cook and wait, and lie still once they burn.
local tossing(height) = s.disabled('MoveWithCurveOptimized', {
  startPos: [0, 0],
  endPos: [0, height],
  onDisablePos: [0, 0],
  speed: 1.5,
  animationCurve: anim.hop,
  useLoop: true,
});

{
  items: items,

  // The manchurian balls sit on the heap, and the spring onions are scattered over both.
  manchurian: kitchen.ingredient('Manchurian', items.manchurian, 'manchurian'),
  springOnions: kitchen.ingredient('SpringOnions', items.springOnions, 'spring-onions', layer=1),
  soyaSauce: kitchen.ingredient('SoyaSauce', items.soyaSauce, 'soya-sauce'),
  sezwanSauce: kitchen.ingredient('SezwanSauce', items.sezwanSauce, 'sezwan-sauce'),

  // Levels and tutorials name these recipes by their index.
  noodles: kitchen.cookedDish(
    'Noodles', items.noodles, 'noodles-#',
    states={ cooking: 'noodles-cooking', cooked: 'noodles-cooked', burnt: 'noodles-burnt' },
    recipes=kitchen.everyMixOf([$.manchurian, $.springOnions]),
    plate='noodle-bowl-0',
    orderScale=0.56,
    onPicture=tossing(0.06),
    fields={ moveWithCurveOptimized: './Body/Picture' }
  ),

  soup: kitchen.dish('VegSoup', items.soup, 'soup-#', priority='DRINK', orderScale=0.7, size=0.8),

  springRoll: kitchen.cookedDish(
    'SpringRoll', items.rolls, 'spring-rolls-#',
    states={ cooking: 'rolls-raw', cooked: 'rolls-fried', burnt: 'rolls-burnt' },
    recipes=[[], [$.soyaSauce]],
    priority='MAIN_ITEM_1',
    plate='roll-plate-0',
    orderScale=0.47,
    onPicture=tossing(0.1),
    fields={ moveWithCurveOptimized: './Body/Picture' }
  ),

  momo: kitchen.dish(
    'Momo', items.momo, 'momo-#', recipes=[[], [$.sezwanSauce]], priority='SIDE_DISH', plate='momo-plate', orderScale=0.46
  ),
}
