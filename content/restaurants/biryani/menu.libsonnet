// What the biryani house sells, and what its upgrades cost and bring.
local kitchen = (import 'lib/kitchen.libsonnet')('biryani');
local s = import 'lib/scene.libsonnet';

local items = {
  rice: kitchen.stockItem('rawRice', 'Rice', 'rice-bowl-#', prices=[14, 17, 21], upgrades=[900, 3200]),
  pots: kitchen.equipmentItem(
    'biryaniPot', 'Biryani Pots', 'pot-#', servings=[1, 2, 3], cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[700, 2900]
  ),
  plates: kitchen.platesItem('biryaniPlates', 'Plates', 'plate-#', servings=[2, 3, 4], upgrades=[600, 2500]),
  beerTap: kitchen.equipmentItem('beerTap', 'Beer Tap', 'beer-tap-#', servings=[1, 2, 3], cookTimes=[6, 5, 4], upgrades=[650, 2600]),
  beer: kitchen.specialItem('beer', 'Beer', 'beer-#', prices=[8, 10, 12], upgrades=[550, 2100]),
  chicken: kitchen.stockItem('chicken', 'Chicken', 'chicken-bowl-#', prices=[6, 8, 10], upgrades=[500, 2000], opens=3),
  eggs: kitchen.stockItem('eggs', 'Eggs', 'eggs-bowl-#', prices=[5, 7, 9], upgrades=[500, 2000], opens=6),
  raita: kitchen.stockItem('raita', 'Raita', 'raita-bowl-#', prices=[4, 5, 7], upgrades=[450, 1800], opens=10),
  grill: kitchen.equipmentItem(
    'kebabGrill', 'Kebab Grill', 'grill-#', servings=[1, 2, 3], cookTimes=[7, 6, 5], upgrades=[800, 3000], opens=14
  ),
  kebab: kitchen.specialItem('kebab', 'Kebab', 'kebab-#', prices=[12, 15, 18], upgrades=[700, 2600], opens=14),
  jamunMaker: kitchen.equipmentItem(
    'jamunMaker', 'Jamun Kadai', 'jamun-maker-#', servings=[1, 2, 3], cookTimes=[8, 7, 6], upgrades=[800, 3000], opens=21
  ),
  gulabJamun: kitchen.specialItem('gulabJamun', 'Gulab Jamun', 'jamun-#', prices=[10, 12, 15], upgrades=[650, 2400], opens=21),
};

{
  items: items,

  // A biryani takes chicken or eggs, not both.
  chicken: kitchen.ingredient('Chicken', items.chicken, 'chicken-#', layer=1, avoids=['Eggs']),
  eggs: kitchen.ingredient('Eggs', items.eggs, 'eggs-#', layer=1, avoids=['Chicken']),
  raita: kitchen.ingredient('Raita', items.raita, 'raita-#'),

  // Levels and tutorials name these recipes by their index.
  biryani: kitchen.cookedDish(
    'Biriyani', items.rice { title: 'Biryani' }, 'biryani-#',
    states={ cooking: 'rice-cooking', cooked: 'rice-cooked', burnt: 'rice-burnt' },
    recipes=[[], [$.chicken], [$.eggs], [$.raita], [$.chicken, $.raita], [$.eggs, $.raita]],
    plate='plate-0',
    orderScale=0.5
  ),

  beer: kitchen.dish(
    'Beer', items.beer, 'beer-#',
    states={ cooking: 'pour-drink' },
    priority='DRINK',
    orderScale=0.5,
    onPicture=s.children([
      kitchen.fx.fizz('Bubbles') + s.at(0, 0.1) + s.grouped(kitchen.order.food + 2),
      s.sprite('Foam', kitchen.art('pour-drink'), kitchen.order.food + 1, { color: '#FFF8E8' })
      + s.at(0, 0.62) + s.scaled(0.5)
      + s.disabled('SpriteAnimation', { sprites: [kitchen.art('pour-drink')], speed: 4 }),
    ]),
    fields={ beerBubbles: './Body/Picture/Bubbles', foam: './Body/Picture/Foam' }
  ),

  kebab: kitchen.dish('Kebab', items.kebab, 'kebab-#', priority='SIDE_DISH', plate='kebab-plate', orderScale=0.5, size=0.5),

  gulabJamun: kitchen.dish('GulabJamun', items.gulabJamun, 'jamun-#', priority='SIDE_DISH', orderScale=0.62),
}
