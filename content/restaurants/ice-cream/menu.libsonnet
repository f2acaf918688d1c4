// What the ice-cream parlour sells, and what its upgrades cost and bring.
local kitchen = (import 'lib/kitchen.libsonnet')('ice-cream');

local items = {
  milk: kitchen.stockItem('rawMilk', 'Milk', 'milk-#', prices=[11, 14, 17], upgrades=[800, 3000], opens=61),
  shakeMakers: kitchen.equipmentItem(
    'shakeMaker', 'Shake Makers', 'blender-#', servings=[1, 2, 3], cookTimes=[5, 4, 3], burnTimes=[8, 8, 8], upgrades=[500, 2600], opens=61
  ),
  shakePlates: kitchen.platesItem('shakePlates', 'Shake Plates', 'shake-plates-#', servings=[2, 3, 4], upgrades=[450, 1900], opens=61),
  cream: kitchen.stockItem('rawC', 'Cream', 'cream-#', prices=[12, 15, 18], upgrades=[850, 3150], opens=61),
  iceCreamMakers: kitchen.equipmentItem(
    'iceCreamMaker', 'Ice Cream Makers', 'full-churn-#', servings=[1, 2, 3], cookTimes=[5, 4, 3], burnTimes=[8, 8, 8], upgrades=[550, 2800], opens=61
  ),
  coneStands: kitchen.platesItem('coneStands', 'Cone Stands', 'cone-stands-#', servings=[2, 3, 4], upgrades=[450, 1900], opens=61),
  cherry: kitchen.stockItem('cherry', 'Cherry', 'cherry-jar-#', prices=[4, 5, 7], upgrades=[400, 1600], opens=63),
  syrup: kitchen.stockItem('chocolateSyrup', 'Chocolate Syrup', 'syrup-bottle-#', prices=[4, 5, 7], upgrades=[400, 1600], opens=65),
  flossMaker: kitchen.equipmentItem(
    'cottonCandyMaker', 'Candy Maker', 'floss-maker-#', servings=[1, 2, 3], cookTimes=[6, 5, 4], upgrades=[600, 2300], opens=68
  ),
  cottonCandy: kitchen.specialItem('cottonCandy', 'Cotton Candy', 'cotton-candy-#', prices=[9, 11, 14], upgrades=[600, 2300], opens=68),
  wafer: kitchen.stockItem('waffleStick', 'Waffle Stick', 'wafer-tin-#', prices=[4, 6, 8], upgrades=[450, 1750], opens=72),
  candies: kitchen.stockItem('candies', 'Candies', 'candy-jar-#', prices=[4, 6, 8], upgrades=[450, 1750], opens=76),
  juicer: kitchen.equipmentItem(
    'cherryJuicer', 'Cherry Juicer', 'juicer-#', servings=[1, 2, 3], cookTimes=[7, 6, 5], upgrades=[600, 2100], opens=82
  ),
  cherryJuice: kitchen.specialItem('cherryJuice', 'Cherry Juice', 'cherry-juice-#', prices=[8, 10, 12], upgrades=[500, 1900], opens=82),
};

{
  items: items,

  cherry: kitchen.ingredient('Cherry', items.cherry, 'cherry-#', layer=1),
  wafer: kitchen.ingredient('WaffleStick', items.wafer, 'wafer-#'),
  syrup: kitchen.ingredient('ChocolateSyrup', items.syrup, 'syrup-#'),
  candies: kitchen.ingredient('Candies', items.candies, 'candies-#', layer=1),

  // Levels name these recipes by their index.
  milkShake: kitchen.dish(
    'MilkShake', items.milk { title: 'Milk Shake' }, 'shake-#',
    recipes=kitchen.everyMixOf([$.cherry, $.wafer]),
    plate='shake-doily',
    orderScale=0.62
  ),

  iceCream: kitchen.dish(
    'IceCream', items.cream { title: 'Ice Cream' }, 'ice-cream-#',
    states={ cooking: 'ice-cream-pouring-#', cooked: 'ice-cream-ready-#', burnt: 'ice-cream-spoilt' },
    recipes=kitchen.everyMixOf([$.syrup, $.candies]),
    priority='MAIN_ITEM_1',
    orderScale=0.66
  ),

  cottonCandy: kitchen.dish('CottonCandy', items.cottonCandy, 'cotton-candy-#', priority='SIDE_DISH', orderScale=0.66, size=0.95),

  cherryJuice: kitchen.dish(
    'CherryJuice', items.cherryJuice, 'cherry-juice-#',
    states={ cooking: 'cherry-juice-pouring' },
    priority='DRINK',
    orderScale=0.84
  ),
}
