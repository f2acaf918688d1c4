// What the vada pav shop sells, and what its upgrades cost and bring.
local kitchen = (import 'lib/kitchen.libsonnet')('vada-pav');

local items = {
  vadaPav: kitchen.stockItem('vadaPav', 'Vada Pav', 'pav-tray-#', prices=[3, 4, 5], upgrades=[240, 780], opens=11),
  vada: kitchen.stockItem('vada', 'Vada', 'vada-platter-#', prices=[4, 6, 8], upgrades=[320, 1020], opens=11),
  plates: kitchen.platesItem('vadaPavPlates', 'Plates', 'plate-#', servings=[2, 3, 4], upgrades=[220, 720], opens=11),
  pans: kitchen.equipmentItem(
    'vadaPans', 'Vada Pans', 'pan-#', servings=[1, 2, 3], cookTimes=[4, 4, 3], burnTimes=[8, 8, 8], upgrades=[260, 920], opens=11
  ),
  juicer: kitchen.equipmentItem(
    'juicer', 'Juicer', 'juicer-#', servings=[1, 2, 3], cookTimes=[5, 4, 3], upgrades=[240, 780], opens=11
  ),
  juice: kitchen.specialItem('mangoJuice', 'Mango Juice', 'juice-#', prices=[4, 6, 8], upgrades=[220, 700], opens=11),

  pavBhaji: kitchen.stockItem('pavBhaji', 'Pav Bhaji', 'pav-platter-#', prices=[3, 4, 5], upgrades=[260, 840], opens=13),
  bhaji: kitchen.stockItem('bhaji', 'Bhaji', 'vegetable-platter-#', prices=[5, 7, 9], upgrades=[360, 1100], opens=13),
  trays: kitchen.platesItem('pavBhajiTrays', 'Trays', 'tray-#', servings=[2, 3, 4], upgrades=[240, 780], opens=13),
  griddles: kitchen.equipmentItem(
    'bhajiPans', 'Bhaji Pans', 'griddle-#', servings=[1, 2, 3], cookTimes=[4, 4, 3], burnTimes=[8, 8, 8], upgrades=[300, 980], opens=13
  ),

  chutney: kitchen.stockItem('chutney', 'Chutney', 'chutney-bowl-#', prices=[2, 3, 5], upgrades=[180, 580], opens=14),
  onion: kitchen.stockItem('onionBhaji', 'Onion Rings', 'onion-bowl-#', prices=[2, 3, 5], upgrades=[180, 580], opens=16),
  chilli: kitchen.stockItem('chilli', 'Chilli', 'chilli-bowl-#', prices=[3, 4, 5], upgrades=[200, 620], opens=18),
  lemon: kitchen.stockItem('lemon', 'Lemon', 'lemon-bowl-#', prices=[3, 4, 5], upgrades=[220, 640], opens=23),
};

// The raw vegetables, which fade from over the curry as it cooks.
local rawVegetables =
  kitchen.rawOverlay('bhaji-raw', kitchen.order.dish + 1, colors=[[0.3, '#FFFFFF'], [0.8, '#FFC090B0'], [1, '#FF905000']]);

{
  items: items,

  vada: kitchen.filling(
    'Vada', items.vada, 'vada-#',
    states={ cooking: 'vada-in-oil', cooked: 'vada-fried', burnt: 'vada-charred' },
    onPicture=kitchen.fx.bobbing,
    fields={ myAnimation: './Picture' }
  ),
  chutney: kitchen.garnish('Chutney', items.chutney, 'chutney-#', $.vada),
  chilli: kitchen.garnish('Chilli', items.chilli, 'chilli-#', $.vada, layer=6),
  vadaPav: kitchen.bread(
    'VadaPav', items.vadaPav, 'pav-#', plate='paper', orderScale=0.52, filling=$.vada, garnishes=[$.chutney, $.chilli],
    fields={
      plateClosePavSprites: kitchen.tiers('pav-#'),
      pavBases: kitchen.tiers('pav-base'),
      pavTopParts: kitchen.tiers('pav-top-#'),
      topPartObject: '/Top Part',
    }
  ) + kitchen.opens,

  bhaji: kitchen.filling(
    'Bhaji', items.bhaji, 'bhaji-#',
    states={ cooking: 'bhaji-raw', cooked: 'bhaji-cooked', burnt: 'bhaji-charred' },
    onPicture=rawVegetables,
    fields={ foodCookAlphaAnimation: './Picture/Raw' }
  ),
  onion: kitchen.garnish('OnionBhaji', items.onion, 'onion-#', $.bhaji),
  lemon: kitchen.garnish('Lemon', items.lemon, 'lemon-#', $.bhaji),
  pavBhaji: kitchen.bread(
    'PavBhaji', items.pavBhaji, 'two-pavs-#', plate='bhaji-tray', orderScale=0.51, filling=$.bhaji, garnishes=[$.onion, $.lemon],
    priority='MAIN_ITEM_1'
  ),

  juice: kitchen.dish('Juice', items.juice, 'juice-#', priority='DRINK', orderScale=0.62, size=0.92),
}
