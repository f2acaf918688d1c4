// The biryani house, first on the spice coast. Tutorials rely on the order of its slots, and levels on that of its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('biryani');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/biryani/menu.libsonnet';
local stations = import 'restaurants/biryani/stations.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local c = kitchen.cue;
local order = kitchen.order;

// Stations stand in two rows: machines, rice and pots along the back, dishes and bowls along the front.
local FRONT = -4.15;
local POT_SCALE = 0.68;

// A single pot has the rice sack and the spice box beside it, where the second and third pots will stand.
local potLayouts = [
  {
    scale: POT_SCALE,
    places: kitchen.inRow(count, 1.7),
    props: if count > 1 then [] else [kitchen.prop('rice-sack', -1.75, -0.75, 0.95), kitchen.prop('masala-dabba', 1.7, -0.55)],
  }
  for count in [1, 2, 3]
];

// The pot keeps its lid on and glows and steams while the rice cooks, and loses the lid in a puff of steam when it is done.
local lid = './Pot Cover', glow = './Pot Glow', steam = './Particle System - Steam';
local smoke = './Particle System - Burn Smoke', puff = './Particle System - Cooking Done Steam';

local potEffects(level) =
  s.children([
    s.sprite('Pot Glow', 'fx/puff', order.base, { color: '#FFB04A80' }) + s.at(0, -0.7) + s.scaled(3.2) + s.off,
    s.sprite('Pot Cover', kitchen.art('lid-' + level), order.cover) + s.off,
    fx.steam('Particle System - Steam', width=1) + s.at(0, 0.5),
    fx.blackSmoke('Particle System - Burn Smoke') + s.at(0, 0.3),
    fx.steam('Particle System - Cooking Done Steam', width=1.2) + s.at(0, 0.3)
    + { components: [effect { emissionRate: 0, burst: 8 } for effect in super.components] },
  ])
  + s.with('BiriyaniCookingPotFx', {
    potCover: lid,
    potGlowEffect: glow,
    potCookingSmoke: steam,
    burnSmoke: smoke,
    onCoverOpenSteam: puff,
    onCookingStart: [c.stop(smoke), c.burnColour(false)],
    onCooked: [c.stop(smoke), c.burnColour(true), c.play(puff)],
    onBurnt: [c.play(smoke), c.burnColour(false)],
    onThrowInDustbinFx: [c.stop(smoke), c.burnColour(false)],
    onItemPlateServed: [c.stop(smoke), c.burnColour(false)],
  });

local plateLayouts = [
  { scale: 0.54, plateScale: 0.95, places: kitchen.inRow(count, 1.42) }
  for count in [2, 3, 4]
];

local bowl(ingredient, x) = kitchen.topping(ingredient, at=[x, FRONT], plates=items.plates, area=[1.4, 1.2, -0.1]);

kitchen.restaurant(
  'Biryani-Restaurant',
  items=[
    items.rice, items.plates, items.pots, items.beerTap, items.beer, items.chicken, items.eggs, items.raita,
    items.grill, items.kebab, items.jamunMaker, items.gulabJamun,
  ],
  dishes=[menu.biryani, menu.beer, menu.kebab, menu.gulabJamun],
  slots=[
    kitchen.container('RawRice', menu.biryani, at=[0.3, -2.0], area=[1.7, 1.6, -0.1], feeds=items.pots) + s.scaled(0.8),
    kitchen.tools(
      'BiriyaniCookingPot', items.pots, 'Pot', at=[3.55, -1.75], area=[2.4, 2.2, -0.5],
      feeds=items.plates, layouts=potLayouts, effects=potEffects, dialAt=[0.9, 0.9]
    ),
    kitchen.plates('BiriyaniServingPlate', items.plates, 'Plate', at=[6.55, FRONT], area=[2.6, 2.1], layouts=plateLayouts),
    stations.beerTap(at=[-7.4, -3.7]),
    bowl(menu.chicken, 0.1) + kitchen.untilBowlOpens('kitchen/clay-pot'),
    bowl(menu.eggs, 1.55) + kitchen.untilBowlOpens('kitchen/onions'),
    bowl(menu.raita, 3.0) + kitchen.untilBowlOpens('kitchen/mint-and-limes'),
    stations.grill(at=[-3.3, -1.95]) + kitchen.untilOpen([kitchen.prop('kitchen/vegetable-crate', 0, -0.4)]),
    stations.jamunMaker(at=[7.9, -1.55]) + kitchen.untilOpen([kitchen.prop('kitchen/brass-pot', 0, -0.6)]),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.9, -4.6], scale=0.8),
    kitchen.sideProps('kitchen/water-pots', 'kitchen/tiffins'),
    // Small and high enough to clear the tallest head at the first seat.
    kitchen.hanging('Sign', 'signboard', at=[-5.0, 4.72], degrees=2) + s.scaled(0.9),
    kitchen.hanging('Left Lantern', 'lantern', at=[-9.3, 4.56], degrees=4),
    kitchen.hanging('Right Lantern', 'lantern', at=[9.3, 4.56], degrees=4, seconds=3.9),
  ],
)
