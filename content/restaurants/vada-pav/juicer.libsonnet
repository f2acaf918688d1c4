// The juicer: a glass fills under each jar.
local kitchen = (import 'lib/kitchen.libsonnet')('vada-pav');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/vada-pav/menu.libsonnet';

local juicer = menu.items.juicer;
local tapSpacings = [0, 1.5, 1.12];
local GLASS_SCALE = 0.92;
// From the middle of a glass.
local FOOT_Y = -0.66;

local place(level) =
  local seconds = juicer.table.cookTime[level];
  local atFoot = s.at(0, FOOT_Y);
  s.children([
    s.sprite('Shadow', kitchen.art('glass-shadow'), kitchen.order.station + 1) + atFoot,
    kitchen.fillingGlass('Glass Back', seconds, tapY=1.16) + atFoot + s.off,
    kitchen.glassFront('Glass Front') + atFoot + s.off,
    kitchen.risingSplash('#FFD43C', seconds, fullY=0.94) + atFoot + s.off,
  ])
  + kitchen.tapArea([1.2, 1.5], kitchen.order.dish)
  + s.with('JuiceDishToolFX', { frontGlass: './Glass Front', backGlass: './Glass Back', juiceDhar: './Splash' });

function(at) kitchen.brewer(
  juicer, menu.juice, 'Juice', at,
  area=[3.56, 3.4, 1.36],
  layouts=[{ scale: GLASS_SCALE, places: kitchen.inRow(level + 1, tapSpacings[level], -FOOT_Y * GLASS_SCALE) } for level in [0, 1, 2]],
  dialAt=[0, 1.8],
  dialScale=0.8,
  dishFields={ glassShadow: './Shadow', juiceDishToolFX: '.' },
  dishParts=place,
)
