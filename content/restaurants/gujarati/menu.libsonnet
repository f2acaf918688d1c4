// What the Gujarati kitchen sells, and what its upgrades cost and bring.
local kitchen = (import 'lib/kitchen.libsonnet')('gujarati');

local SERVINGS = [1, 2, 3];

local items = {
  thepla: kitchen.stockItem('thepla', 'Thepla', 'dough-#', prices=[9, 12, 15], upgrades=[600, 2300], opens=31),
  pans: kitchen.equipmentItem(
    'theplaPan', 'Thepla Pans', 'tawa-#', SERVINGS, cookTimes=[5, 4, 3], burnTimes=[8, 8, 8], upgrades=[400, 2000], opens=31
  ),
  theplaPlates: kitchen.platesItem('theplaPlate', 'Thepla Plates', 'thali-#', SERVINGS, upgrades=[300, 1500], opens=31),
  khaman: kitchen.stockItem('khaman', 'Khaman', 'batter-#', prices=[10, 13, 16], upgrades=[650, 2500], opens=31),
  ovens: kitchen.equipmentItem(
    'khamanOven', 'Khaman Ovens', 'oven-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[450, 2150], opens=31
  ),
  khamanPlates: kitchen.platesItem('khamanPlate', 'Khaman Plates', 'tray-#', SERVINGS, upgrades=[300, 1500], opens=31),
  teaUrn: kitchen.equipmentItem('teaUrn', 'Tea Urn', 'urn-#', SERVINGS, cookTimes=[6, 5, 4], upgrades=[400, 1650], opens=31),
  tea: kitchen.specialItem('tea', 'Tea', 'tea-#', prices=[5, 7, 9], upgrades=[380, 1500], opens=31),
  achar: kitchen.stockItem('achar', 'Achar', 'achar-bowl-#', prices=[3, 5, 6], upgrades=[320, 1150], opens=33),
  chutney: kitchen.stockItem('khamanChutney', 'Chutney', 'chutney-bowl-#', prices=[3, 5, 6], upgrades=[320, 1150], opens=36),
  dahi: kitchen.stockItem('dahi', 'Dahi', 'dahi-bowl-#', prices=[4, 5, 7], upgrades=[350, 1300], opens=40),
  mirch: kitchen.stockItem('mirch', 'Mirch', 'mirch-bowl-#', prices=[4, 5, 7], upgrades=[350, 1300], opens=45),
  jalebiPan: kitchen.equipmentItem(
    'jalebiPan', 'Jalebi Pan', 'jalebi-pan-#', SERVINGS, cookTimes=[7, 6, 5], upgrades=[500, 1800], opens=50
  ),
  jalebi: kitchen.specialItem('jalebi', 'Jalebi', 'jalebi-#', prices=[8, 11, 14], upgrades=[520, 1900], opens=50),
};

{
  items: items,

  achar: kitchen.ingredient('Achar', items.achar, 'achar-#'),
  dahi: kitchen.ingredient('Dahi', items.dahi, 'dahi-#', layer=1),
  chutney: kitchen.ingredient('KhamanChutney', items.chutney, 'chutney-#'),
  mirch: kitchen.ingredient('Mirch', items.mirch, 'mirch-#', layer=1),

  // Levels name these recipes by their index.
  thepla: kitchen.cookedDish(
    'Thepla', items.thepla, 'thepla-#',
    states={ cooking: 'thepla-raw', cooked: 'thepla-cooked', burnt: 'thepla-burnt' },
    recipes=kitchen.everyMixOf([$.achar, $.dahi]),
    plate='thepla-thali',
    orderScale=0.68,
    onPicture=kitchen.rawOverlay('thepla-raw'),
    fields={ foodCookAlphaAnimation: 'Raw' }
  ),

  khaman: kitchen.cookedDish(
    'Khaman', items.khaman, 'khaman-#',
    states={ cooking: 'khaman-batter', cooked: 'khaman-risen', burnt: 'khaman-burnt' },
    recipes=kitchen.everyMixOf([$.chutney, $.mirch]),
    priority='MAIN_ITEM_1',
    plate='khaman-plate',
    orderScale=0.7
  ),

  tea: kitchen.dish('Tea', items.tea, 'tea-#', priority='DRINK', orderScale=0.86, states={ cooking: 'tea-pouring-#' }),
  jalebi: kitchen.dish('Jalebi', items.jalebi, 'jalebi-#', priority='SIDE_DISH', orderScale=0.78),
}
