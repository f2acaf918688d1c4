// The noodle bar's two batch machines: the veg soup pot and the momo steamer, each with its row in front of it.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('noodle-bar');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/noodle-bar/menu.libsonnet';

local items = menu.items;
local order = kitchen.order;
local fx = kitchen.fx;
local c = kitchen.cue;

// Sizes the squeeze of a place that is drawn smaller than its art about that size.
local squeezeAt(scale) =
  local sized = { startSize: [0.5 * scale, 0.5 * scale], endSize: [1.5 * scale, 1.5 * scale] };
  { components: [each + (if each.class == 'ItemAnimation' then sized else {}) for each in super.components] };

local SOUP_POT_SCALE = 0.7;
local SOUP_BOWL_SCALE = 0.8;

// A tap sets the soup simmering under a stirring ladle; when it is done, every empty bowl in front is filled.
local soupParts(level) =
  local bowls = kitchen.dishes(
    'VegSoupDish', items.soupPot, level, 'Soup Bowl', { scale: SOUP_BOWL_SCALE, places: kitchen.inRow(level + 1, 1.2) },
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('soup-bowl'), sortingOrder: order.plate })
    + kitchen.tapArea([1.45, 1.45, 0.1], order.plate)
    + fx.squeeze + squeezeAt(SOUP_BOWL_SCALE)
  );
  local simmer = './Machine/Simmering', steam = './Machine/Steam';
  s.children([
    s.sprite('Machine', items.soupPot.pictures[level], order.station) + s.scaled(SOUP_POT_SCALE)
    + s.children([
      s.object('Simmering', [
        s.sprite('Bubbles', 'fx/bubble', order.detail, { color: '#FFE8B0C0' }) + s.at(-0.3, 0.02) + s.scaled(0.5)
        + s.with('SpriteAnimation', { sprites: ['fx/bubble', 'fx/ring', 'fx/dot'], speed: 5 }),
        s.sprite('Ladle', kitchen.art('soup-ladle'), order.detail + 1) + s.at(0.2, 0.1)
        + anim.animator([anim.clip('Stir', 1.6, anim.turn('', anim.swing(1.6, -14, 14)), loop=true)], { initial: 'Stir' }),
      ]) + s.off,
      fx.steam('Steam', width=1.4) + s.at(0, 0.3),
    ]),
    s.object('Timer Position') + s.at(1.15, 0.8),
    s.object('Soup Row') + s.at(0, -1.85) + bowls
    + kitchen.tapArea([3.6, 1.4])
    + s.with('VegSoupDispenserDishHandler', { vegSoupDish: bowls.members }),
  ])
  + kitchen.tapArea([2.0, 1.9, -0.2])
  + fx.bounce('./Machine', SOUP_POT_SCALE, 1.04)
  + s.with('VegSoupDispenser', {
    eatableTemplate: menu.soup.ref,
    timerPosition: './Timer Position',
    vegSoupDish: ['./Soup Row/' + member[2:] for member in bowls.members],
    cookingSoup: simmer,
    vegSmoke: steam,
    onCookingStart: [c.show(simmer), c.play(steam)],
    onCookingDone: [c.hide(simmer), c.stop(steam)],
  });

local STEAMER_SCALE = 0.82;
local MOMO_DISH_SCALE = 0.5;
local momoPlaces = [[[0, 0]], [[-0.68, 0], [0.68, 0]], [[-1.36, 0], [0, 0], [1.36, 0]]];

// The lid drops on for a batch and lifts off when the momos are done, in a puff of steam. The momos in the basket go in
// raw, and the lid's rim leaves their bottoms in sight.
local lidClips = [
  anim.clip('Momo Steamer Animation In', 0.35, anim.show('', [[0, true]]) + anim.moveY('', anim.eased([[0, 0.7], [0.25, -0.03], [0.35, 0]]))),
  anim.clip('Momo Steamer Animation Out', 0.4, anim.moveY('', anim.eased([[0, 0], [0.3, 0.8]])) + anim.show('', [[0, true], [0.4, false]])),
];

local steamerParts(level) =
  local dishes = kitchen.dishes(
    'MomoDish', items.steamer, level, 'Momo Dish', { scale: MOMO_DISH_SCALE, places: momoPlaces[level] },
    // An empty plate waits in each place; a momo comes on a plate of its own, which the customer takes with it.
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('momo-plate'), sortingOrder: order.plate })
    + kitchen.tapArea([2.5, 2.3], order.plate) + fx.squeeze + squeezeAt(MOMO_DISH_SCALE)
  );
  local momos(name, x) = s.sprite(name, kitchen.art('momos-steamed'), order.detail) + s.at(x, -0.08);
  s.children([
    s.sprite('Machine', items.steamer.pictures[level], order.station) + s.scaled(STEAMER_SCALE)
    + s.children([
      momos('Momos', 0), momos('Left Momos', -0.74), momos('Right Momos', 0.74),
      s.sprite('Lid', kitchen.art('steamer-lid'), order.cover) + s.off + anim.animator(lidClips),
      fx.steam('Steam', width=2) + s.at(0, 0.4),
      fx.steam('Done Steam', width=2.6) + s.at(0, 0.3)
      + { components: [effect { emissionRate: 0, burst: 10 } for effect in super.components] },
    ]),
    s.object('Timer Position') + s.at(1.5, 0.7),
    s.object('Momo Row') + s.at(0, -1.85) + dishes
    + kitchen.tapArea([3.8, 1.2])
    + s.with('MomoDishHandler', { momoDish: dishes.members }),
  ])
  + kitchen.tapArea([2.8, 1.5, -0.3])
  + fx.bounce('./Machine', STEAMER_SCALE, 1.04)
  + s.with('MomoSteamer', {
    eatableTemplate: menu.momo.ref,
    timerPosition: './Timer Position',
    momoDish: ['./Momo Row/' + member[2:] for member in dishes.members],
    machineMomos: './Machine/Momos',
    sideMomos: ['./Machine/Left Momos', './Machine/Right Momos'],
    momoUpgradeSprites: [kitchen.art(name) for name in ['momos-steamed', 'momos-steamed-1', 'momos-steamed-2']],
    rawMomos: kitchen.art('momos-raw'),
    capAnimation: './Machine/Lid',
    normalSmoke: './Machine/Steam',
    cookedSmoke: './Machine/Done Steam',
  });

{
  soupPot(at):: kitchen.dispenserSlot(items.soupPot, menu.soup, at, soupParts),
  steamer(at):: kitchen.dispenserSlot(items.steamer, menu.momo, at, steamerParts),
}
