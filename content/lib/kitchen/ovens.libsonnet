// Tools that cook behind a door.
local s = import 'lib/scene.libsonnet';

local DOOR = 'Door - Image';
local GLOW = 'Oven - Red Ligth Effect';
local PUFF = 'Particle System - Oven Open Smoke';
local SMOKE = 'Particle System - Oven Open Burnt Smoke';

{
  local kitchen = self,
  local fx = kitchen.fx,
  local c = kitchen.cue,
  local order = kitchen.order,

  local puff = s.particles(PUFF, {
    sprites: ['fx/puff'],
    sortingOrder: order.steam,
    loop: false,
    duration: 0.2,
    burst: 7,
    area: [1, 0.4],
    lifetime: [0.45, 0.75],
    speed: [0.7, 1.3],
    direction: [50, 130],
    size: [0.35, 0.55],
    sizeOverLife: [[0, 0.6], [1, 1.4]],
    colorOverLife: [[0, '#FFFFFFD0'], [1, '#FFFFFF00']],
  }),

  // The `effects` of the oven of `food`, whose origin is the middle of its chamber. The doors are pictures as `tiers`
  // takes them; the red lamp is at `lampAt` and the green one opposite; steam leaves at `ventAt`.
  ovenEffects(food, doorOpen, doorClosed, glow, lampAt, ventAt):: function(level)
    local steam = 'Particle System - %s Cooking Smoke' % food.class;
    local open = kitchen.tiers(doorOpen)[level], closed = kitchen.tiers(doorClosed)[level];
    local green = './Green Lamp', red = './Red Lamp', glowing = './' + GLOW, door = './' + DOOR;
    local inner = './' + steam, puffed = './' + PUFF, burnt = './' + SMOKE;
    local switchOff = [c.hide(green), c.hide(red), c.hide(glowing), c.stop(inner), c.stop(burnt), c.burnColour(false)];
    s.children([
      s.sprite(GLOW, kitchen.art(glow), order.detail) + s.off,
      s.sprite(DOOR, open, order.cover),
      fx.lamp('Green Lamp', 'green') + s.at(-lampAt[0], lampAt[1]) + s.scaled(0.9),
      fx.lamp('Red Lamp', 'red') + { position: lampAt } + s.scaled(0.9),
      fx.steam(steam, width=0.2) + { position: ventAt },
      fx.blackSmoke(SMOKE) + s.at(0, 0.35),
      puff,
    ])
    + s.with(food.class + 'CookingToolFx', {
      objectGreenLight: green,
      objectRedLight: red,
      ovenOpenSmoke: puffed,
      ovenInnerSmoke: inner,
      ovenOpenBurntSmoke: burnt,
      ovenDoorSpriteRenderer: door,
      redLightEffect: glowing,
      doorOpenSprite: open,
      doorClosedSprite: closed,
      onCookingStart: [
        c.squeeze, c.burnColour(false), c.show(green), c.hide(red), c.hide(glowing), c.play(inner), c.stop(puffed),
        c.stop(burnt),
      ],
      // The red lamp stays on until the food leaves.
      onCooked: [c.burnColour(true), c.squeeze, c.stop(inner), c.hide(green), c.show(red), c.show(glowing)],
      onBurnt: [c.play(burnt), c.stop(inner), c.hide(glowing), c.squeeze],
      onThrowInDustbinFx: switchOff + [c.squeeze],
      onItemPlateServed: [c.play(puffed)] + switchOff,
    }),
}
