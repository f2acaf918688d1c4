// The bakery's stations that are more than a row of tools: the fryer's and the waffle iron's effects, the coffee
// machine and the cake oven.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('bakery');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/bakery/menu.libsonnet';

local items = menu.items;
local order = kitchen.order;
local fx = kitchen.fx;
local c = kitchen.cue;

// Sizes the squeeze of a place that is drawn smaller than its art about that size.
local squeezeAt(scale) =
  local sized = { startSize: [0.5 * scale, 0.5 * scale], endSize: [1.5 * scale, 1.5 * scale] };
  { components: [each + (if each.class == 'ItemAnimation' then sized else {}) for each in super.components] };

// A puff that leaves once, when a lid or a door opens.
local puff(name, width) = s.particles(name, {
  sprites: ['fx/puff'],
  sortingOrder: order.steam,
  loop: false,
  duration: 0.2,
  burst: 7,
  area: [width, 0.3],
  lifetime: [0.45, 0.75],
  speed: [0.7, 1.3],
  direction: [50, 130],
  size: [0.35, 0.55],
  sizeOverLife: [[0, 0.6], [1, 1.4]],
  colorOverLife: [[0, '#FFFFFFD0'], [1, '#FFFFFF00']],
});

// The donut bobs in bubbling oil and steams while it fries, and goes on doing so, flashing, until it is taken or burns.
local fryerEffects(level) =
  local steam = './Particle System - Donut  Smoke', burnt = './Particle System - Donut  Burning Smoke';
  local bubbles = './Particle System - Donut Frying Bubbles';
  local frying = [c.play(steam), c.stop(burnt), c.play(bubbles), c.foodOn('moveWithCurveOptimized')];
  local calm = [c.burnColour(false), c.stop(steam), c.stop(burnt), c.stop(bubbles), c.foodOff('moveWithCurveOptimized')];
  s.children([
    fx.flames + s.at(0, -0.45) + s.scaled(0.72),
    fx.oilBubbles('Particle System - Donut Frying Bubbles', area=[1.7, 0.45]),
    fx.steam('Particle System - Donut  Smoke', width=1.3) + s.at(0, 0.3),
    fx.blackSmoke('Particle System - Donut  Burning Smoke') + s.at(0, 0.3),
  ])
  + s.with('DonutFryerFx', {
    normalSmoke: steam,
    burnSmoke: burnt,
    fryingBubbles: bubbles,
    onCookingStart: [c.burnColour(false), c.squeeze] + frying,
    onCooked: [c.burnColour(true), c.squeeze] + frying,
    onBurnt: [c.stop(steam), c.play(burnt), c.stop(bubbles), c.foodOff('moveWithCurveOptimized')],
    onThrowInDustbinFx: calm,
    onItemPlateServed: calm + [c.squeeze],
  });

// The iron shuts its lid on the batter and bakes without a wisp; it opens, steaming, when the waffle is done.
local ironEffects(level) =
  local lid = './Door - Image', open = kitchen.art('waffle-lid-open-' + level), shut = kitchen.art('waffle-lid-shut-' + level);
  local puffed = './Particle System - Waffle Open Smoke', steam = './Particle System - Waffle Cooking Smoke';
  local burnt = './Particle System - Waffle Burning Smoke';
  s.children([
    s.sprite('Door - Image', open, order.cover),
    puff('Particle System - Waffle Open Smoke', 1.4) + s.at(0, 0.2),
    fx.steam('Particle System - Waffle Cooking Smoke', width=1.2) + s.at(0, 0.25),
    fx.blackSmoke('Particle System - Waffle Burning Smoke') + s.at(0, 0.3),
  ])
  + s.with('WaffleMakerFx', {
    ovenOpenSmoke: puffed,
    ovenCookingSmoke: steam,
    ovenBurningSmoke: burnt,
    ovenDoorSpriteRenderer: lid,
    doorOpenSprite: open,
    doorClosedSprite: shut,
    onCookingStart: [c.squeeze, c.stop(steam), c.stop(puffed), c.burnColour(false), c.stop(burnt)],
    onCooked: [c.burnColour(true), c.squeeze, c.play(steam), c.play(puffed), c.stop(burnt)],
    onBurnt: [c.stop(steam), c.stop(puffed), c.play(burnt), c.squeeze],
    onThrowInDustbinFx: [c.stop(steam), c.burnColour(false), c.squeeze, c.stop(burnt), c.stop(puffed)],
    onItemPlateServed: [c.stop(puffed), c.stop(steam), c.burnColour(false), c.stop(burnt)],
  });

// Cups stand at the feet of the machine's spouts, which are 1.5 above them; a cup's middle is 0.56 above its foot.
local cupXs = [[0], [-1.22, 0], [-1.36, -0.44, 0.48]];
local FOOT_Y = 0.16;
local CUP_MIDDLE = 0.56;

local drip = s.particles('Drip', {
  sprites: ['fx/dot'],
  colors: ['#6E3A1E', '#8A4A22'],
  sortingOrder: order.station + 2,
  emissionRate: 14,
  area: [0.06, 0.02],
  lifetime: [0.3, 0.4],
  speed: [2.6, 3.2],
  direction: [268, 272],
  size: [0.05, 0.08],
});

// The coffee pours and drips into its cup while it brews, and the full cup steams until it is served.
local cup(level) =
  local seconds = items.coffeeMachine.table.cookTime[level];
  s.children([
    drip + s.at(0, 1.5 - CUP_MIDDLE),
    fx.steam('Steam', width=0.4) + s.at(0, 0.55),
  ])
  + kitchen.pours(seconds, footY=-CUP_MIDDLE, tapY=1.5, fullY=0.66, color='#C8864E')
  + s.with('CoffeeMakerFX', { droppingCoffee: './Drip', coffeeSmoke: './Steam' });

local CAKE_SCALE = 0.7;
local cakeAt = [[[0, 0]], [[-0.7, 0], [0.7, 0]], [[-1.3, 0], [0, 0], [1.3, 0]]];

// The cake bakes behind the shut door, rising in its tin, while a warm haze gathers on the glass; the door drops open
// and the oven fills every empty plate in front of it with a slice.
local ovenParts(level) =
  local plates = kitchen.dishes(
    'CakeDish', items.oven, level, 'Cake Plate', { scale: CAKE_SCALE, places: cakeAt[level] },
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('cake-plate'), sortingOrder: order.plate })
    + kitchen.tapArea([1.8, 1.7, 0.3], order.plate)
    + fx.squeeze + squeezeAt(CAKE_SCALE)
  );
  local open = kitchen.art('oven-door-open'), shut = kitchen.art('oven-door-shut');
  s.children([
    s.sprite('Machine', items.oven.pictures[level], order.station) + s.scaled(0.8)
    + s.children([
      s.sprite('Cake', kitchen.art('cake-baking'), order.detail) + s.at(0, 0.05) + s.off
      + s.disabled('AnimateScaleWithCurve', { startSize: 0.7, endSize: 1, speed: 0.35, animationCurve: anim.easeOut }),
      s.sprite('Frost', kitchen.art('oven-frost'), order.cover + 1, { color: '#FFFFFF00' }) + s.off,
      s.sprite('Door', open, order.cover),
      puff('Puff', 1.6) + s.at(0, 0.6),
    ]),
    s.object('Timer Position') + s.at(1.45, 1.1),
    s.object('Cake Row') + s.at(0, -2.0) + plates + s.with('CakeDishHandler', { cakeDish: plates.members }),
  ])
  + kitchen.tapArea([2.8, 2.3, 0.25])
  + fx.bounce('./Machine', 0.8, 1.04)
  + s.with('CakeOven', {
    eatableTemplate: menu.cake.ref,
    timerPosition: './Timer Position',
    cakeDishHandler: './Cake Row',
    door: './Machine/Door',
    doorOpenSprite: open,
    doorCloseSprite: shut,
    freezeEffect: './Machine/Frost',
    cake: './Machine/Cake',
    freezeColor: [[0, '#FFF4E000'], [0.5, '#FFD89A38'], [1, '#FFB05A60']],
    onCookingStart: [c.stop('./Machine/Puff')],
    onCookingDone: [c.play('./Machine/Puff')],
  });

{
  fryerEffects: fryerEffects,
  ironEffects: ironEffects,

  coffeeMachine(at):: kitchen.brewer(
    items.coffeeMachine, menu.coffee, 'Coffee', at,
    area=[3.8, 2.6, 1.1],
    layouts=[{ places: [[x, FOOT_Y + CUP_MIDDLE] for x in cupXs[level]] } for level in [0, 1, 2]],
    dialAt=[0, 1.02],
    dialScale=0.72,
    dishFields={
      coffeeMakerFX: '.',
      pouring: './Pouring',
      onCookingStart: [c.sound('Pour Soda')],
      onCookingDone: [c.sound('Item Ready')],
    },
    dishParts=cup,
  ),

  cakeOven(at):: kitchen.dispenserSlot(items.oven, menu.cake, at, ovenParts),
}
