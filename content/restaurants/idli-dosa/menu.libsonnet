// What the idli and dosa cafe sells, and what its upgrades cost and bring.
local kitchen = (import 'lib/kitchen.libsonnet')('idli-dosa');

local SERVINGS = [1, 2, 3];

local items = {
  idliBatter: kitchen.stockItem('idliBatter', 'Idli', 'idli-batter-#', prices=[12, 15, 18], upgrades=[800, 2900], opens=31),
  steamers: kitchen.equipmentItem(
    'idliSteamer', 'Idli Steamers', 'steamer-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[600, 2600], opens=31
  ),
  idliPlates: kitchen.platesItem('idliPlates', 'Idli Plates', 'idli-plate-#', SERVINGS, upgrades=[500, 2200], opens=31),
  coconutStand: kitchen.equipmentItem(
    'coconutStand', 'Coconut Stand', 'coconut-stand-#', SERVINGS, cookTimes=[6, 5, 4], upgrades=[600, 2400], opens=31
  ),
  coconutWater: kitchen.specialItem('coconutWater', 'Coconut Water', 'coconut-#', prices=[7, 9, 11], upgrades=[500, 2000], opens=31),
  sambhar: kitchen.stockItem('sambhar', 'Sambhar', 'sambhar-pot-#', prices=[4, 6, 8], upgrades=[450, 1800], opens=33),
  dosaBatter: kitchen.stockItem('dosaBatter', 'Dosa', 'dosa-batter-#', prices=[14, 17, 20], upgrades=[900, 3100], opens=34),
  tawas: kitchen.equipmentItem(
    'dosaTawa', 'Dosa Tawas', 'tawa-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[700, 2800], opens=34
  ),
  dosaPlates: kitchen.platesItem('dosaPlates', 'Dosa Plates', 'dosa-plate-#', SERVINGS, upgrades=[550, 2300], opens=34),
  alooKadai: kitchen.equipmentItem(
    'alooKadai', 'Aloo Kadai', 'aloo-kadai-#', [1, 1, 1], cookTimes=[7, 6, 5], burnTimes=[8, 7, 6], upgrades=[650, 2500], opens=37
  ),
  alooPlates: kitchen.stockItem('masalaAloo', 'Masala Aloo', 'aloo-plates-#', prices=[5, 7, 9], upgrades=[500, 2000], opens=37),
  whiteChutney: kitchen.stockItem(
    'whiteChutney', 'Coconut Chutney', 'white-chutney-bowl-#', prices=[4, 6, 8], upgrades=[450, 1800], opens=42
  ),
  greenChutney: kitchen.stockItem(
    'greenChutney', 'Green Chutney', 'green-chutney-bowl-#', prices=[5, 7, 9], upgrades=[500, 1900], opens=48
  ),
  vadaKadai: kitchen.equipmentItem(
    'meduVadaKadai', 'Vada Kadai', 'vada-kadai-#', SERVINGS, cookTimes=[7, 6, 5], upgrades=[800, 3000], opens=55
  ),
  meduVada: kitchen.specialItem('meduVada', 'Medu Vada', 'medu-vada-#', prices=[10, 12, 15], upgrades=[650, 2400], opens=55),
};

{
  items: items,

  sambhar: kitchen.ingredient('Sambhar', items.sambhar, 'sambhar-#'),
  whiteChutney: kitchen.ingredient('WhiteCoconutChutney', items.whiteChutney, 'white-chutney-#', layer=1),
  // A portion waits on its side plate, and spills from the dosa once it is added.
  masalaAloo: kitchen.ingredient(
    'MasalaAloo', items.alooPlates, 'masala-aloo-#', states={ cooking: 'aloo-portion', cooked: 'aloo-portion' }
  ),
  greenChutney: kitchen.ingredient('GreenCoconutChutney', items.greenChutney, 'green-chutney-#', layer=1),

  // Levels and tutorials name these recipes by their index.
  idli: kitchen.cookedDish(
    'Idli', items.idliBatter, 'idli-#',
    states={ cooking: 'idlis-steaming', cooked: 'idlis-steamed', burnt: 'idlis-overdone' },
    recipes=kitchen.everyMixOf([$.sambhar, $.whiteChutney]),
    plate='idli-dish-plate',
    orderScale=0.47, size=0.72
  ),

  dosa: kitchen.cookedDish(
    'Dosa', items.dosaBatter, 'dosa-#',
    states={ cooking: 'dosa-spreading', cooked: 'dosa-crisp', burnt: 'dosa-burnt' },
    recipes=kitchen.everyMixOf([$.masalaAloo, $.greenChutney]),
    priority='MAIN_ITEM_1',
    plate='dosa-dish-plate',
    orderScale=0.42, size=0.6
  ),

  coconutWater: kitchen.dish('Coconut', items.coconutWater, 'coconut-#', priority='DRINK', orderScale=0.56, size=0.6),
  meduVada: kitchen.dish('MeduVada', items.meduVada, 'medu-vada-#', priority='SIDE_DISH', orderScale=0.6),
}
