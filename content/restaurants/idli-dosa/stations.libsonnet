// The cafe's stations that are more than a container, a row of tools and a row of plates: the steamer's and the
// tawa's effects, the coconut stand, the masala aloo kadai with its side plates, and the medu vada kadai.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('idli-dosa');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/idli-dosa/menu.libsonnet';

local items = menu.items;
local variants = ['./Variant %d' % level for level in [0, 1, 2]];
local fx = kitchen.fx;
local c = kitchen.cue;
local order = kitchen.order;

// The steamer's lid is its door: it closes while the idlis steam, and comes off in a puff of steam.
local steamerEffects = kitchen.ovenEffects(
  menu.idli, doorOpen='steamer-open', doorClosed='steamer-lid-#', glow='steamer-glow', lampAt=[0.86, -0.4], ventAt=[0.4, 0.5]
);

// The batter spreads in the tawa's own picture of the dosa, whose sprite stays hidden until the dosa leaves.
local cookingSmoke = './Cooking Smoke', burnSmoke = './Burn Smoke';
local tawaEffects(level) =
  s.children([
    s.sprite('Cooking Dosa', kitchen.art('dosa-spreading'), order.dish, { material: '.' }) + s.off
    + s.with('Material', { floats: { _Fill: 0.2 } })
    + fx.squeeze
    + s.disabled('ColorLerpWithMainParent'),
    fx.steam('Cooking Smoke', width=1.4) + s.at(0, 0.2),
    fx.blackSmoke('Burn Smoke') + s.at(0, 0.2),
  ])
  + s.with('DosaCookingToolFx', {
    dosaMaterial: './Cooking Dosa',
    cookingDosa: './Cooking Dosa',
    fill: [0.2, 1],
    fillCurve: anim.easeOut,
    rawDosa: kitchen.art('dosa-spreading'),
    cookedDosa: kitchen.art('dosa-crisp'),
    burntSprite: kitchen.art('dosa-burnt'),
    cookingSmoke: cookingSmoke,
    burnSmoke: burnSmoke,
    onCookingStart: [c.squeeze, c.burnColour(false), c.foodPicture(false), c.play(cookingSmoke), c.stop(burnSmoke)],
    onCooked: [c.burnColour(true), c.squeeze, c.foodPicture(false), c.play(cookingSmoke), c.stop(burnSmoke)],
    onBurnt: [c.squeeze, c.foodPicture(false), c.stop(cookingSmoke), c.play(burnSmoke)],
    onThrowInDustbinFx: [c.burnColour(false), c.squeeze, c.foodPicture(true), c.stop(cookingSmoke), c.stop(burnSmoke)],
    onItemPlateServed: [c.burnColour(false), c.foodPicture(true), c.stop(cookingSmoke), c.stop(burnSmoke)],
  });

// A machine's picture at its size, and the place of its dial.
local machine(item, level, scale, dialAt) =
  s.children([s.sprite('Machine', item.pictures[level], order.station) + s.scaled(scale), s.object('Timer Position') + { position: dialAt }]);

// The coconut stand: one coconut is cut below it while the row waits; the row is its tap area.
local STAND_SCALE = 0.6;
local coconutXs = [[0], [-0.6, 0.6], [-1.1, 0, 1.1]];
local coconutParts(level) =
  local coconuts = kitchen.dishes(
    'CoconutDish', items.coconutStand, level, 'Coconut', {
      scale: STAND_SCALE,
      places: [[x * STAND_SCALE, 1.04 * STAND_SCALE] for x in coconutXs[level]],
    }
  );
  s.children([
    s.object('Coconut Row') + coconuts
    + kitchen.tapArea([2.7, 1.4, 0.62])
    + s.with('CoconutDishHandler', { coconutCutter: '..', coconutDish: coconuts.members }),
    // Below the stand on its right, inside a 16:9 screen.
    s.object('Cutting') + s.at(1.2, -1.25) + s.scaled(0.5) + s.children([
      s.object('Knife'),
      s.sprite('Coconut', kitchen.art('coconut-cutting'), order.detail),
    ]),
  ])
  + s.with('CoconutCuttingAnimation', {
    knife: './Cutting/Knife',
    coconut: './Cutting/Coconut',
    coconutSprite: './Cutting/Coconut',
    knifeCuttingCurve: anim.pulse,
    coconutRotationCurve: [[0, 0, 0], [0.25, 1, 0], [0.5, -1, 0], [0.75, 1, 0], [1, 0, 0]],
    coconutMoveCurve: anim.hop,
    coconutStartRotation: 0,
    coconutEndRotation: 8,
    coconutStartPos: [0, 0],
    coconutEndPos: [0, 0.12],
    coconutColor: [[0, '#FFFFFF'], [1, '#FFFFFF']],
  });

// The masala aloo kadai: a lid of steam and the masala show while it cooks, and smoke rises when it is done.
local alooEffects(level) =
  s.children([
    s.sprite('Masala', kitchen.art('aloo-cooking'), order.dish) + s.off + fx.squeeze,
    s.object('Cover', [fx.steam('Steam', width=1) + s.at(0, 0.2) + fx.playing]) + s.off,
    fx.steam('Cooked Smoke', width=1.2) + s.at(0, 0.3)
    + { components: [effect { emissionRate: 0, burst: 8 } for effect in super.components] },
  ])
  + s.with('CueFX');

local sidePlateXs = [[-0.56, 0.56], [-1.1, 0, 1.1], [-1.65, -0.55, 0.55, 1.65]];
local sidePlates(level) = std.mapWithIndex(
  function(index, x) s.object('Side Plate ' + index) + s.at(x, 0) + s.with('MasalaAlooPlate', { dishOrder: order.dish }),
  sidePlateXs[level]
);

// Sizes the squeeze of a place that is drawn smaller than its art about that size.
local squeezeAt(scale) =
  local sized = { startSize: [0.5 * scale, 0.5 * scale], endSize: [1.5 * scale, 1.5 * scale] };
  { components: [each + (if each.class == 'ItemAnimation' then sized else {}) for each in super.components] };

local VADA_SCALE = 0.45;
local VADA_KADAI_SCALE = 0.8;
local vadaParts(level) =
  local plates = kitchen.dishes(
    'MeduVadaDish', items.vadaKadai, level, 'Vada Plate',
    { scale: VADA_SCALE, places: kitchen.inRow(level + 1, 1.0, -1.5) },
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('medu-vada-plate'), sortingOrder: order.plate })
    + fx.squeeze + squeezeAt(VADA_SCALE)
  );
  s.children([
    s.object('Vada Row') + plates
    + kitchen.tapArea([3.3, 1.2, -1.5], order.plate)
    + s.with('MeduVadaDishHandler', { meduVadaDish: plates.members }),
    // A vada that has turned golden bobs in the oil beside a fresh one, still pale, and takes it along.
    s.sprite('Frying Vada', kitchen.art('medu-vada-fried'), order.detail) + s.scaled(0.6) + s.off
    + s.children([s.sprite('Fresh Vada', kitchen.art('medu-vada-raw'), order.detail - 1) + s.at(-0.56, 0.18) + s.turned(-10)])
    + s.disabled('MoveWithCurveOptimized', {
      startPos: [0.06, 0],
      endPos: [0.26, 0.04],
      onDisablePos: [0.16, 0],
      speed: 1.4,
      animationCurve: anim.pulse,
      useLoop: true,
    }),
    fx.oilBubbles('Bubbles', area=[1.3, 0.4]),
  ])
  + kitchen.tapArea([2.2, 1.7, 0.1]);

{
  steamerEffects: steamerEffects,
  tawaEffects: tawaEffects,

  coconutStand(at):: kitchen.dispenserSlot(items.coconutStand, menu.coconutWater, at, function(level)
    machine(items.coconutStand, level, STAND_SCALE, dialAt=[1.12, 1.5])
    + coconutParts(level)
    + s.with('CoconutCutter', {
      eatableTemplate: menu.coconutWater.ref,
      timerPosition: './Timer Position',
      coconutDishHandler: './Coconut Row',
      coconutCuttingAnimation: '.',
      onCookingDone: [c.say('Cooking Done'), c.sound('Item Ready')],
    })),

  alooKadai(at, feeds):: kitchen.tools(
    'MasalaAlooMaker', items.alooKadai, 'Kadai', at=at, area=[2.2, 1.7, 0.1], feeds=feeds,
    layouts=[{ scale: 0.8, places: [[0, 0]] } for level in [0, 1, 2]],
    effects=alooEffects,
    dialAt=[1, 1.1],
    fields={
      masalaAlooTemplate: menu.masalaAloo.ref,
      noOfDishGenerated: 4,
      cover: './Cover',
      masala: './Masala',
      alooCookedSmoke: './Cooked Smoke',
    }
  ),

  // Its side plates are 2, 3 and 4 by upgrade level; a batch fills as many of them as there are.
  alooPlates(at, feeds):: kitchen.slot(
    items.alooPlates, at, 'ContainerDataLoader', { data: items.alooPlates.data, containers: variants },
    function(level)
      local plates = sidePlates(level);
      s.children([s.sprite('Picture', items.alooPlates.pictures[level], order.station)] + plates)
      + kitchen.tapArea([2.4 + 1.1 * level, 2, 0.05])
      + fx.bounce('./Picture')
      + s.with('MasalaAlooContainer', {
        eatableTemplate: menu.masalaAloo.ref,
        requiredLoader: feeds.slot,
        masalaAlooPlate: ['./' + plate.name for plate in plates],
      })
  ),

  meduVadaKadai(at):: kitchen.dispenserSlot(items.vadaKadai, menu.meduVada, at, function(level)
    machine(items.vadaKadai, level, VADA_KADAI_SCALE, dialAt=[1.1, 0.9])
    + vadaParts(level)
    + s.with('MeduVadaFryer', {
      eatableTemplate: menu.meduVada.ref,
      timerPosition: './Timer Position',
      meduVadaDishHandler: './Vada Row',
      meduVada: './Frying Vada',
      bubbles: './Bubbles',
    })),
}
