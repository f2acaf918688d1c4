// The cotton candy maker, with its stands in front of it, and the cherry juicer.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('ice-cream');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/ice-cream/menu.libsonnet';

local items = menu.items;
local order = kitchen.order;
local rowOf(level, spacings, y) = { places: kitchen.inRow(level + 1, spacings[level], y) };

local wisps = s.particles('Wisps', {
  sprites: ['fx/puff'],
  colors: ['#FFB8DA', '#FFDCEC'],
  sortingOrder: order.steam,
  playOnEnable: true,
  emissionRate: 9,
  area: [1.9, 0.4],
  lifetime: [0.5, 0.8],
  speed: [0.4, 0.8],
  direction: [60, 120],
  size: [0.18, 0.32],
  spin: [-120, 120],
  sizeOverLife: anim.pulse,
});

// Floss whirls round the bowl, and gathers in a tuft for as long as a batch takes.
local floss(seconds) =
  local turning = anim.looping(0.3, anim.scaleX('', [[0, 1], [0.14, 0.92], [0.15, -1], [0.29, -0.92], [0.3, 1]]));
  s.object('Floss', [
    s.sprite('Ring', kitchen.art('floss-ring'), order.detail) + turning,
    s.object('Gathering', [s.sprite('Tuft', kitchen.art('floss-tuft'), order.detail + 1) + s.at(0, 0.34) + kitchen.fx.swaying(14, 0.36)]),
    wisps,
  ])
  + anim.animator([anim.clip('Gather', seconds, anim.scale('Gathering', [[0, 0.3], [seconds, 0.95]]))], { initial: 'Gather' })
  + s.at(0, 1.44) + s.off;

local stand =
  s.with('SpriteRenderer', { sprite: kitchen.art('floss-stand'), sortingOrder: order.plate })
  + kitchen.tapArea([1.24, 1.76, -0.1], order.plate)
  + kitchen.fx.squeeze;

local flossMakerParts(level) =
  local layout = rowOf(level, [0, 1.36, 1.12], -1.9) { scale: if level < 2 then 1 else 0.9 };
  local stands = kitchen.dishes('CottonCandyDish', items.flossMaker, level, 'Candy Stand', layout, extra=stand);
  stands
  + s.children([
    s.sprite('Shadow', kitchen.art('floss-shadow'), order.base),
    s.sprite('Machine', items.flossMaker.pictures[level], order.station) + s.at(0, -1)
    + s.children([floss(items.flossMaker.table.cookTime[level])]) + kitchen.fx.squeeze,
    s.object('Timer Position') + s.at(1.05, 1.36),
  ])
  + kitchen.tapArea([2.8, 2.2, 0.1])
  + s.with('CottonCandyMakerFx', { cottonCandyEffect: './Machine/Floss', itemAnimation: './Machine' })
  + s.with('CottonCandyMaker', {
    eatableTemplate: menu.cottonCandy.ref,
    timerPosition: './Timer Position',
    cottonCandyDish: stands.members,
    cottonCandyMakerFx: '.',
  });

local tankBubbles = s.particles('Mix', {
  sprites: ['fx/bubble'],
  color: '#FFD0DA',
  sortingOrder: order.detail,
  playOnEnable: true,
  emissionRate: 18,
  area: [2.2, 0.14],
  lifetime: [0.35, 0.55],
  speed: [0.25, 0.45],
  direction: [75, 105],
  size: [0.08, 0.16],
});

{
  flossMaker(at):: kitchen.dispenserSlot(items.flossMaker, menu.cottonCandy, at, flossMakerParts),

  juicer(at):: kitchen.brewer(
    items.juicer, menu.cherryJuice, 'Juice', at,
    area=[3.1, 2.4, 1.2],
    layouts=[rowOf(level, [0, 1.24, 0.92], 0.74) for level in [0, 1, 2]],
    dialAt=[0, 1.9],
    dialScale=0.85,
    dishFields={
      pouring: './Pouring',
      onCookingDone: [kitchen.cue.sound('Item Ready'), kitchen.cue.squeeze],
    },
    dishParts=function(level) kitchen.pours(items.juicer.table.cookTime[level], footY=-0.44, tapY=0.96, fullY=0.68, color='#F5446A'),
    fields={ mix: './Mix' },
    parts=function(level) s.children([tankBubbles + s.at(0, 2.1) + s.off])
  ),
}
