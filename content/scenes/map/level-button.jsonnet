// The template of a level on the map: a hand of three shift cards on a plinth.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local order = import 'regions/orders.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local number(name, fields={}) =
  kit.label(name, '1', [84, 70], 54, { outline: 5 } + fields) + s.at(0, 0.08) + s.scaled(0.01) + s.layered(order.number);

// When its shift has just been won it swells and, unless it is the last, rises and fades.
local card(shift) =
  s.sprite('Card ' + shift, 'map/card-shift', order.card + 2 * (2 - shift))
  + s.disabled('AnimateScaleWithCurve', { startSize: 1, endSize: 1.35, speed: 1.1, animationCurve: anim.pulse })
  + if shift == 2 then {} else
    s.disabled('ColorLerpWithCurveSprite', { colors: [[0.3, '#FFFFFF'], [1, '#FFFFFF00']], onDisableColorPosition: 1 })
    + s.disabled('MoveWithCurveAdvance', { animations: [{ startPos: [0, 0], endPos: [0, 1.6], speed: 1, animationCurve: anim.easeIn }] });

local marker = s.sprite('Marker', 'map/chef-marker', order.marker) + s.at(0, 1.62) + s.disabled('MoveWithCurveOptimized', {
  startPos: [0, 1.62],
  endPos: [0, 1.9],
  onDisablePos: [0, 1.62],
  speed: 1.2,
  animationCurve: anim.hop,
  useLoop: true,
});

// Only the next level to play shows this.
local current = effects.twinkle('Current', [2.4, 1.9], { size: [0.25, 0.45], emissionRate: 4, sortingOrder: order.marker }) + s.children([
  s.sprite('Halo', 'map/halo', order.glow) + anim.looping(24, anim.turn('', [[0, 0, -15], [24, -360, -15]])),
  marker,
]) + s.off;

// It flies above the popup that the map may open by itself.
local key = s.sprite('Flying Key', 'kit/big-key', kit.order.flight) + s.off + s.children([
  effects.twinkle('Trail', [0.8, 0.8], { size: [0.3, 0.55], emissionRate: 40, lifetime: [0.3, 0.6], worldSpace: true, sortingOrder: kit.order.flight - 1 }),
]) + s.with('KeyWorldLerp', {
  spriteRenderer: '.',
  speed: 1.5,
  currentSize: 0.3,
  biggestSize: 0.75,
  curvex: [[0, 0, 0], [0.3, 0, 0], [1, 1, 1]],
  curvey: [[0, 0, 6], [0.4, 1.7, 0], [1, 1, -2]],
  curveyInverse: [[0, 0, -6], [0.4, -1.2, 0], [1, 1, 5]],
  scaleCurve: [[0, 0, 5], [0.3, 1, 0], [1, 0, -2]],
});

{
  'Map/Level Button': s.object('Level Button', [
    s.sprite('Plinth', 'map/plinth', order.plinth),
    s.object('Open', [
      card(0),
      card(1),
      card(2),
      s.sprite('Star 0', 'map/one-star', order.card + 3),
      s.sprite('Star 1', 'map/two-stars', order.card + 1),
      number('Number'),
    ]),
    s.sprite('Locked', 'map/card-locked', order.card) + s.children([
      number('Locked Number', { color: '#F4F0F6', outlineColor: '#574B60' }),
      s.sprite('Locked Key', 'map/locked-key', order.card + 1),
    ]),
    current,
    key,
  ])
  + s.tappable([1.44, 1.5], [0, -0.04], order.card)
  + s.with('ActiveMoveWithCurveObjectOnTimeInterval', { objectsToMove: ['Marker'] })
  + s.with('LevelButtonNew', {
    levelButtonBoxCollider2D: '.',
    openLevel: 'Open',
    lockLevel: 'Locked',
    levelCardWithSubLevels: ['Card 0', 'Card 1', 'Card 2'],
    regullarLevelSprite: 'map/card-shift',
    keyLevelSprite: 'map/card-key',
    completedLevelSprite: 'map/card-completed',
    extraShiftLevelSprite: 'map/card-extra',
    fanOffset: 0.24,
    fanAngle: 15,
    stars: ['Star 0', 'Star 1'],
    levelNumberText: 'Number',
    lockedNumberText: 'Locked Number',
    lockedKey: 'Locked Key',
    lockedKeyPositions: [[0, 0.68], [0.54, 0.58], [-0.54, 0.58]],
    levelNumberTextAnchoredPosition: [0, 0.08],
    activeMoveWithCurveObjectOnTimeInterval: '.',
    activeLevel: 'Current',
    keyWorldLerp: 'Flying Key',
  }),
}
