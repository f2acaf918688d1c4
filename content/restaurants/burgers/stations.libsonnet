// The burger joint's cooking: the grape juicer, and the effects of the patty griddles and the chicken grills.
local kitchen = (import 'lib/kitchen.libsonnet')('burgers');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/burgers/menu.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local c = kitchen.cue;
local order = kitchen.order;

// Sparks that leap from the coals or the hot plate while something cooks.
local sparks(name, width) = s.particles(name, {
  sprites: ['fx/bubble'],
  colors: ['#FF9A3C', '#FFC85A', '#FF6A2A'],
  sortingOrder: order.detail + 2,
  emissionRate: 9,
  area: [width, 0.2],
  lifetime: [0.4, 0.7],
  speed: [0.4, 0.9],
  direction: [70, 110],
  size: [0.05, 0.1],
});

// The glasses stand on the drip trays, under their spouts; each glass's foot is 64 below its middle.
local tapXs = [[0], [-1.22, 0], [-1.36, -0.44, 0.48]];
local FOOT_Y = 0.16;
local GLASS_MIDDLE = 0.64;

// While a glass fills, the juice swirls in it with bubbles of grape.
local mixture = fx.fizz('Mixture') + fx.playing + s.at(0, -0.1) + s.off
                + { components: [effect { colors: ['#C468CC', '#E8A8F0', '#7A2A8E'] } for effect in super.components] };

{
  grapeTap(at):: kitchen.brewer(
    items.grapeTap, menu.grapeJuice, 'Juice', at,
    area=[3.6, 2.6, 1.2],
    layouts=[{ places: [[x, FOOT_Y + GLASS_MIDDLE] for x in tapXs[level]] } for level in [0, 1, 2]],
    dialAt=[0, 1.15],
    dialScale=0.8,
    dishFields={
      mixtureSpritesheet: './Mixture',
      pouring: './Pouring',
      onCookingStart: [c.sound('Pour Soda'), c.show('./Mixture')],
      onCookingDone: [c.sound('Item Ready'), c.hide('./Mixture')],
    },
    dishParts=function(level)
      kitchen.pours(items.grapeTap.table.cookTime[level], footY=-GLASS_MIDDLE, tapY=1.5, fullY=0.9, color='#A448B4')
      + s.children([mixture]),
  ),

  // A patty hisses and sparks on the hot plate until it is done, and keeps sparking, flashing, until it is taken. The
  // burner is lit only under a patty that is cooking or done, and goes out when it burns.
  griddleEffects(level)::
    local smoke = './Particle System - Patty Smoke', fire = './Particle System - Patty Fire';
    local burning = './Particle System - Patty Burning Smoke', flames = './Flames';
    local still = [c.stop(burning), c.hide(flames)];
    s.children([
      fx.flames + s.at(0, -0.45) + s.scaled(0.7) + s.off,
      sparks('Particle System - Patty Fire', 1.3) + s.at(0, 0.1),
      fx.steam('Particle System - Patty Smoke', width=1.2) + s.at(0, 0.3),
      fx.blackSmoke('Particle System - Patty Burning Smoke') + s.at(0, 0.3),
    ])
    + s.with('PattyFryerCookingToolFX', {
      sparks: fire,
      cookingSmoke: smoke,
      burnSmoke: burning,
      onCookingStart: [c.show(flames), c.stop(burning), c.burnColour(false)],
      onCooked: [c.show(flames), c.stop(burning), c.burnColour(true)],
      onBurnt: [c.hide(flames), c.play(burning), c.burnColour(false)],
      onIngredientAdded: still + [c.burnColour(false)],
      onThrowInDustbinFx: still + [c.burnColour(false)],
    }),

  // A leg sizzles over the coals until it is taken; a burnt one smokes black.
  grillEffects(level)::
    local smoke = './Particle System - Chicken Smoke', sizzle = './Chicken Frying Bubbles';
    local burning = './Particle System - Chicken Burning Smoke';
    local clear = [c.stop(smoke), c.stop(sizzle), c.stop(burning), c.burnColour(false)];
    s.children([
      sparks('Chicken Frying Bubbles', 1.6) + s.at(0, 0.05),
      fx.steam('Particle System - Chicken Smoke', width=1.4) + s.at(0, 0.35),
      fx.blackSmoke('Particle System - Chicken Burning Smoke') + s.at(0, 0.35),
    ])
    + s.with('ChickenLegCookingToolFX', {
      cookingSmoke: smoke,
      chickenCookingBubbles: sizzle,
      burnSmoke: burning,
      onCookingStart: [c.play(smoke), c.play(sizzle), c.stop(burning), c.burnColour(false)],
      onCooked: [c.play(smoke), c.play(sizzle), c.stop(burning), c.burnColour(true)],
      onBurnt: [c.say('Burn'), c.stop(smoke), c.stop(sizzle), c.play(burning), c.burnColour(false)],
      onThrowInDustbinFx: clear,
      onItemPlateServed: clear,
    }),
}
