// What the fish shack sells, and what its upgrades cost and bring.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('fish-shack');
local s = import 'lib/scene.libsonnet';

local SERVINGS = [1, 2, 3];

local items = {
  fish: kitchen.stockItem('rawFish', 'Fish', 'fish-crate-#', prices=[16, 19, 23], upgrades=[1000, 3600], opens=71),
  pans: kitchen.equipmentItem(
    'fishPan', 'Fish Pans', 'fish-pan-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[900, 3300], opens=71
  ),
  plates: kitchen.platesItem('fishPlates', 'Fish Plates', 'fish-plate-#', SERVINGS, upgrades=[800, 3000], opens=71),
  soupPot: kitchen.equipmentItem('soupPot', 'Soup Pot', 'soup-pot-#', SERVINGS, cookTimes=[8, 7, 6], upgrades=[850, 3100], opens=71),
  soup: kitchen.specialItem('fishSoup', 'Soup', 'soup-#', prices=[10, 12, 15], upgrades=[700, 2600], opens=71),
  rice: kitchen.stockItem('plainRice', 'Rice', 'rice-pot-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=73),
  prawns: kitchen.stockItem('rawPrawns', 'Prawns', 'prawn-tray-#', prices=[15, 18, 22], upgrades=[1000, 3600], opens=77),
  fryers: kitchen.equipmentItem(
    'prawnFryer', 'Prawn Fryers', 'prawn-kadai-#', SERVINGS, cookTimes=[5, 5, 4], burnTimes=[8, 8, 8], upgrades=[900, 3300], opens=77
  ),
  prawnPlates: kitchen.platesItem('prawnPlates', 'Prawn Plates', 'prawn-plate-#', SERVINGS, upgrades=[800, 3000], opens=77),
  mintChutney: kitchen.stockItem('mintChutney', 'Mint Chutney', 'mint-chutney-bowl-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=81),
  salad: kitchen.stockItem('salad', 'Salad', 'salad-bowl-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=85),
  fritterKadai: kitchen.equipmentItem(
    'fritterKadai', 'Fritter Kadai', 'fritter-kadai-#', SERVINGS, cookTimes=[7, 6, 5], upgrades=[900, 3200], opens=90
  ),
  fritters: kitchen.specialItem('bananaFritter', 'Banana Fritters', 'banana-fritters-#', prices=[12, 15, 18], upgrades=[750, 2700], opens=90),
};

{
  items: items,

  // Rice lies at the back of the plate, the salad in front.
  rice: kitchen.ingredient('Rice', items.rice, 'rice-#'),
  salad: kitchen.ingredient('Salad', items.salad, 'salad-#', layer=1),
  mintChutney: kitchen.ingredient('MintChutney', items.mintChutney, 'mint-chutney-#'),

  // Levels and tutorials name these recipes by their index.
  fish: kitchen.cookedDish(
    'Fish', items.fish, 'fish-#',
    states={ cooking: 'fish-raw', cooked: 'fish-fried', burnt: 'fish-burnt' },
    recipes=kitchen.everyMixOf([$.rice, $.salad]),
    orderScale=0.56, size=0.72,
    onPicture=kitchen.rawOverlay('fish-raw'),
    fields={ foodCookAlphaAnimation: 'Raw' }
  ),

  // The prawns toss in the oil while they fry.
  prawns: kitchen.cookedDish(
    'Prawns', items.prawns, 'prawns-#',
    states={ cooking: 'prawns-raw', cooked: 'prawns-fried', burnt: 'prawns-burnt' },
    recipes=[[], [$.mintChutney]],
    priority='MAIN_ITEM_1',
    orderScale=0.5, size=0.72,
    onPicture=s.disabled('MoveWithCurveOptimized', {
      startPos: [0, 0],
      endPos: [0, 0.1],
      onDisablePos: [0, 0],
      speed: 1.6,
      animationCurve: anim.hop,
      useLoop: true,
    }),
    fields={ moveWithCurve: './Body/Picture' }
  ),

  soup: kitchen.dish('Soup', items.soup, 'soup-#', priority='DRINK', orderScale=0.74, size=0.75),
  fritters: kitchen.dish('BananaFritter', items.fritters, 'banana-fritters-#', priority='SIDE_DISH', orderScale=0.6, size=0.5),
}
