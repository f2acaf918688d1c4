// The juicer: a glass fills under each jar.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('vada-pav');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/vada-pav/menu.libsonnet';

local juicer = menu.items.juicer;
local tapXs = [[0], [-0.58, 0.58], [-1.12, 0, 1.12]];
local GLASS_SCALE = 0.92;
// From the middle of a glass.
local FOOT_Y = -0.66;

local part(name, picture, layer) = s.sprite(name, kitchen.art(picture), kitchen.order.station + layer);

// Fills up each time that it is switched on.
local glassBack(seconds) =
  part('Glass Back', 'pour-glass-back', 1) + s.at(0, FOOT_Y) + s.off
  + s.children([
    part('Stream', 'pour-stream', 2) + s.at(0, 1.16) + anim.looping(0.16, anim.scaleX('', anim.swing(0.16, 0.8, 1.1))),
    part('Drink', 'pour-drink', 3),
  ])
  + anim.animator(
    [anim.clip('Fill', seconds, anim.scaleY('Drink', [[0, 0.08], [seconds, 1]]) + anim.scaleX('Drink', [[0, 0.82], [seconds, 1]]))],
    { initial: 'Fill' }
  );

local place(level) =
  local seconds = juicer.table.cookTime[level];
  s.children([
    part('Shadow', 'glass-shadow', 1) + s.at(0, FOOT_Y),
    glassBack(seconds),
    part('Glass Front', 'pour-glass-front', 4) + s.at(0, FOOT_Y) + s.off,
    kitchen.fx.splash('Splash', '#FFD43C') + s.at(0, FOOT_Y) + s.off
    + anim.animator([anim.clip('Rise', seconds, anim.moveY('', [[0, 0.1], [seconds, 0.94]]))], { initial: 'Rise' }),
  ])
  + kitchen.tapArea([1.2, 1.5], kitchen.order.dish)
  + s.with('JuiceDishToolFX', { frontGlass: './Glass Front', backGlass: './Glass Back', juiceDhar: './Splash' });

function(at) kitchen.brewer(
  juicer, menu.juice, 'Juice', at,
  area=[3.56, 3.4, 1.36],
  layouts=[{ scale: GLASS_SCALE, places: [[x, -FOOT_Y * GLASS_SCALE] for x in xs] } for xs in tapXs],
  dialAt=[0, 1.8],
  dialScale=0.8,
  dishFields={ glassShadow: './Shadow', juiceDishToolFX: '.' },
  dishParts=place,
)
