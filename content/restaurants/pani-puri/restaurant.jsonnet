// The first restaurant. Tutorials rely on the order of its items, its dishes and its slots.
local kitchen = (import 'lib/kitchen.libsonnet')('pani-puri');
local s = import 'lib/scene.libsonnet';
local colaMachine = import 'restaurants/pani-puri/cola-machine.libsonnet';
local menu = import 'restaurants/pani-puri/menu.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local c = kitchen.cue;

local fryerLayouts = [
  { base: 'stove-0', scale: 0.94, places: [[-1.05, 0], [1.05, 0]] },
  { base: 'stove-1', scale: 0.94, places: [[-1.96, 0], [0, 0], [1.96, 0]] },
  { base: 'stove-2', scale: 0.77, places: [[x, -0.06] for x in [-2.28, -0.76, 0.76, 2.28]] },
];

// The fryer's lamps, oil and smoke.
local green = './Green Lamp', red = './Red Lamp', bubbles = './Bubbles', steam = './Steam', smoke = './Smoke';
local switchOff = [c.hide(green), c.hide(red), c.stop(bubbles), c.stop(steam), c.stop(smoke)];
local calmPuri = [c.foodOff('myAnimatior'), c.burnColour(false), c.resetPicture];

local fryerEffects(level) =
  // The lamps light up the stove's knob, whatever the size of the pan.
  local layout = fryerLayouts[level];
  local onKnob = s.at(0, (-1.32 - layout.places[0][1]) / layout.scale) + s.scaled(1 / layout.scale);
  s.children([
    fx.flames,
    fx.lamp('Green Lamp', 'green') + onKnob,
    fx.lamp('Red Lamp', 'red') + onKnob,
    fx.oilBubbles('Bubbles') + s.at(0, -0.06),
    fx.steam('Steam', width=1.3) + s.at(0, 0.4),
    fx.blackSmoke('Smoke') + s.at(0, 0.3),
  ])
  + s.with('PuriFryerCookingToolFX', {
    objectGreenLight: green,
    objectRedLight: red,
    effectFryingBubble: bubbles,
    effectFryingSmoke: steam,
    effectBurnSomke: smoke,
    onCookingStart: [c.show(green), c.play(bubbles), c.play(steam), c.foodOn('myAnimatior'), c.squeeze],
    onCooked: [c.hide(green), c.show(red), c.stop(bubbles), c.burnColour(true), c.squeeze],
    onBurnt: [c.stop(steam), c.play(smoke)] + calmPuri,
    onThrowInDustbinFx: switchOff,
    onItemPlateServed: switchOff + calmPuri,
  });

local plateLayouts = [
  { plateScale: 1.067 / menu.puri.size, places: [[-1.19, 0], [1.19, 0]] },
  { plateScale: 0.96 / menu.puri.size, places: [[-1.19, 0.89], [1.19, 0.89], [0, -0.89]] },
  { plateScale: 0.96 / menu.puri.size, places: [[-1.19, 0.89], [1.19, 0.89], [-1.22, -0.89], [1.22, -0.89]] },
];

kitchen.restaurant(
  'Pani-Puri-Restaurant',
  items=[
    items.puri, items.plates, items.fryers, items.colaMachine, items.cola,
    items.water, items.onion, items.curd, items.pomegranate,
  ],
  dishes=[menu.cola, menu.puri],
  slots=[
    kitchen.topping(menu.curd, at=[-2.72, -2.16], plates=items.plates) + kitchen.untilBowlOpens('kitchen/curd-pot'),
    colaMachine(at=[-7.36, -3.22]),
    kitchen.topping(menu.onion, at=[-4.38, -3.74], plates=items.plates) + kitchen.untilBowlOpens('kitchen/onions'),
    kitchen.topping(menu.pomegranate, at=[-2.8, -3.74], plates=items.plates) + kitchen.untilBowlOpens('kitchen/pomegranates'),
    kitchen.container('PuriContainer', menu.puri, at=[5.3, -3.94], area=[2.9, 1.4, -0.1], feeds=items.fryers),
    kitchen.tools(
      'PuriFryer', items.fryers, 'Fryer', at=[6.36, -1.6], area=[1.96, 2, -0.4],
      feeds=items.plates, layouts=fryerLayouts, effects=fryerEffects
    ),
    kitchen.plates('PuriServingPlate', items.plates, 'Plate', at=[0.58, -2.92], area=[2.34, 1.7, 0.05], layouts=plateLayouts),
    kitchen.topping(menu.water, at=[-4.34, -2.08], plates=items.plates, area=[1.6, 1.9, 0.16])
    + kitchen.untilBowlOpens('kitchen/mint-and-limes'),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.56, -4.62]),
    kitchen.sideProps('kitchen/water-pots', 'kitchen/potato-sack'),
    kitchen.hanging('Left Garland', 'garland', at=[-9.38, 4.48]),
    kitchen.hanging('Right Garland', 'garland', at=[9.38, 4.48], seconds=3.9),
    kitchen.hanging('Charm', 'charm', at=[-3, 4.62], degrees=6, seconds=2.6),
    kitchen.hanging('Kite', 'paper-kite', at=[4.26, 4.04], degrees=9, seconds=4.5),
  ],
)
