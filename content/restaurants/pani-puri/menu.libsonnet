// What the pani puri stall sells, and what its upgrades cost and bring.
local kitchen = (import 'lib/kitchen.libsonnet')('pani-puri');
local s = import 'lib/scene.libsonnet';

local items = {
  puri: kitchen.stockItem('puri', 'Puri', 'basket-#', prices=[5, 7, 9], upgrades=[200, 500]),
  plates: kitchen.platesItem('purip', 'Plates', 'plate-#', servings=[2, 3, 4], upgrades=[150, 350]),
  fryers: kitchen.equipmentItem(
    'pfryer', 'Fryers', 'pan-#', servings=[2, 3, 4], cookTimes=[5, 4, 3], burnTimes=[8, 8, 8], upgrades=[200, 450]
  ),
  colaMachine: kitchen.equipmentItem(
    'colaMachine', 'Cola Machine', 'cola-machine-#', servings=[1, 2, 3], cookTimes=[5, 4, 3], upgrades=[160, 380]
  ),
  cola: kitchen.specialItem('cola', 'Cola', 'cola-#', prices=[3, 4, 6], upgrades=[120, 320]),
  water: kitchen.stockItem('spicyWater', 'Spicy Water', 'water-pot-#', prices=[2, 3, 4], upgrades=[100, 240], opens=3),
  onion: kitchen.stockItem('onion', 'Onion', 'onion-bowl-#', prices=[2, 3, 4], upgrades=[100, 240], opens=5),
  curd: kitchen.stockItem('curd', 'Curd', 'curd-bowl-#', prices=[2, 3, 4], upgrades=[110, 260], opens=6),
  pomegranate: kitchen.stockItem(
    'pomegranate', 'Pomegranate', 'pomegranate-bowl-#', prices=[2, 3, 4], upgrades=[120, 280], opens=7
  ),
};

{
  items: items,

  water: kitchen.ingredient('SpicyWater', items.water, 'water-#', avoids=['Curd']),
  curd: kitchen.ingredient('Curd', items.curd, 'curd-#', avoids=['SpicyWater']),
  onion: kitchen.ingredient('Onion', items.onion, 'onion-#', layer=1, needs=['SpicyWater']),
  pomegranate: kitchen.ingredient('Pomogranate', items.pomegranate, 'pomegranate-#', layer=1, needs=['Curd']),

  // Levels and tutorials name these recipes by their index.
  puri: kitchen.cookedDish(
    'Puri', items.puri, 'puri-#',
    states={ cooking: 'puri-in-oil', cooked: 'puri-fried', burnt: 'puri-charred' },
    recipes=[[], [$.curd], [$.water], [$.curd, $.pomegranate], [$.onion, $.water]],
    plate='leaf-dish',
    orderScale=0.52, size=0.85,
    onPicture=kitchen.fx.bobbing,
    fields={ myAnimatior: './Body/Picture' }
  ),

  cola: kitchen.dish(
    'ColaItem', items.cola, 'cola-#',
    priority='DRINK',
    orderScale=0.6,
    onPicture=s.children([kitchen.fx.fizz('Bubbles') + s.at(0, 0.5)]),
    fields={ bubbles: 'Bubbles' }
  ),
}
