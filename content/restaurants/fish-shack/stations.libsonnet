// The fish shack's two batch machines: the soup pot, which fills its bowls by itself, and the banana fritter kadai.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('fish-shack');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/fish-shack/menu.libsonnet';

local items = menu.items;
local order = kitchen.order;
local fx = kitchen.fx;
local c = kitchen.cue;

// Sizes the squeeze of a place that is drawn smaller than its art about that size.
local squeezeAt(scale) =
  local sized = { startSize: [0.5 * scale, 0.5 * scale], endSize: [1.5 * scale, 1.5 * scale] };
  { components: [each + (if each.class == 'ItemAnimation' then sized else {}) for each in super.components] };

local POT_SCALE = 0.85;
local BOWL_SCALE = 0.75;
local BOWLS_Y = -2.0;

// The soup simmers and the ladle stirs while a pot cooks; the bowls stand in a row under the pot.
local soupParts(level) =
  local layout = { scale: BOWL_SCALE, places: kitchen.inRow(level + 1, 1.05) };
  local bowls = kitchen.dishes(
    'SoupDish', items.soupPot, level, 'Soup Bowl', layout,
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('soup-bowl'), sortingOrder: order.plate })
    + fx.squeeze + squeezeAt(BOWL_SCALE),
    fields={ soupPot: '../..' }
  );
  s.children([
    s.sprite('Machine', items.soupPot.pictures[level], order.station) + s.scaled(POT_SCALE)
    + s.children([
      s.sprite('Simmer', 'fx/bubble', order.detail, { color: '#FFE0A0C0' }) + s.at(-0.3, 0.02) + s.scaled(0.5) + s.off
      + s.with('SpriteAnimation', { sprites: ['fx/bubble', 'fx/ring', 'fx/dot'], speed: 5 }),
      // A second ladle, which stirs on the far side from the one that rests in the pot.
      s.sprite('Ladle', kitchen.art('soup-ladle'), order.detail + 1) + s.at(-0.3, 0.12) + s.scaled([-0.9, 0.9]) + s.off
      + anim.animator([anim.clip('Stir', 1.6, anim.turn('', anim.swing(1.6, -14, 14)), loop=true)], { initial: 'Stir' }),
      fx.steam('Steam', width=1.3) + s.at(0, 0.3),
    ]),
    s.object('Timer Position') + s.at(1.15, 0.75),
    s.object('Soup Row') + s.at(0, BOWLS_Y) + bowls
    + kitchen.tapArea([3.3, 1.1])
    + s.with('SoupDishHandler', { soupDish: bowls.members }),
  ])
  + s.with('SoupPot', {
    eatableTemplate: menu.soup.ref,
    timerPosition: './Timer Position',
    soupDishHandler: './Soup Row',
    soup: './Machine/Simmer',
    ladle: './Machine/Ladle',
    onCookingStart: [c.play('./Machine/Steam'), c.show('./Machine/Ladle')],
    onCookingDone: [c.stop('./Machine/Steam'), c.hide('./Machine/Ladle')],
  });

local KADAI_SCALE = 0.8;
local PLATE_SCALE = 0.5;
local platesAt = [[[0, 0]], [[-0.65, 0], [0.65, 0]], [[-1.3, 0], [0, 0], [1.3, 0]]];

// The fritters fry in the kadai while a batch runs, and wait on their plates in front of it.
local fritterParts(level) =
  local plates = kitchen.dishes(
    'BananaFritterPlate', items.fritterKadai, level, 'Fritter Plate', { scale: PLATE_SCALE, places: platesAt[level] },
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('fritter-plate'), sortingOrder: order.plate })
    + fx.squeeze + squeezeAt(PLATE_SCALE)
  );
  local frying = './Machine/Frying', bubbles = './Machine/Frying/Bubbles';
  s.children([
    s.sprite('Machine', items.fritterKadai.pictures[level], order.station) + s.scaled(KADAI_SCALE)
    + s.children([
      s.object('Frying', [
        s.sprite('Fritter 0', kitchen.art('banana-fritter-fried'), order.detail) + s.at(-0.42, 0.06) + s.turned(-12),
        s.sprite('Fritter 1', kitchen.art('banana-fritter-raw'), order.detail) + s.at(0.4, 0.1) + s.turned(10),
        s.sprite('Fritter 2', kitchen.art('banana-fritter-fried'), order.detail + 1) + s.at(0, -0.14),
        fx.oilBubbles('Bubbles', area=[1.6, 0.4]),
      ]) + s.off,
    ]),
    s.object('Timer Position') + s.at(1.2, 0.7),
    s.object('Fritter Row') + s.at(0, -1.95) + plates
    + kitchen.tapArea([4.0, 1.1])
    + s.with('BananaFritterPlateHandler', { bananaFritterPlate: plates.members }),
  ])
  + kitchen.tapArea([2.2, 1.7, 0.1])
  + kitchen.fx.bounce('./Machine', KADAI_SCALE, 1.04)
  + s.with('BananaFritterFryer', {
    eatableTemplate: menu.fritters.ref,
    timerPosition: './Timer Position',
    bananaFritterPlateHandler: './Fritter Row',
    onCookingStart: [c.show(frying), c.play(bubbles)],
    onCookingDone: [c.stop(bubbles), c.hide(frying)],
  });

{
  soupPot(at):: kitchen.dispenserSlot(items.soupPot, menu.soup, at, soupParts),
  fritterKadai(at):: kitchen.dispenserSlot(items.fritterKadai, menu.fritters, at, fritterParts),
}
