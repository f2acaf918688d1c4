// The row of hearts with its timer. The whole bar is a button while there are none left.
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [520, 80];
local HEART = 66;
local LIVES = std.range(1, 5);

local half(name, sprite, direction, spin) = s.particles(name, {
  sprites: [sprite],
  loop: false,
  duration: 0.1,
  burst: 1,
  lifetime: 1.1,
  size: HEART * 1.25,
  direction: direction,
  speed: 170,
  gravity: [0, -800],
  spin: spin,
  colorOverLife: [[0, '#FFFFFF'], [0.6, '#FFFFFF'], [1, '#FFFFFF00']],
});

local breaking = effects.sparkleBurst('Break', 90, {
  playOnEnable: false,
  sprites: ['fx/petal', 'fx/dot'],
  colors: ['#F0445C', '#FF8FA0', '#AE1C3C'],
  size: [14, 26],
}) + s.layered(kit.order.hud + 1) + s.children([
  half('Left Half', 'map/heart-left', 120, 70),
  half('Right Half', 'map/heart-right', 60, -70),
]);

local place(life) = s.object('Life ' + life, [
  kit.picture('Lost', 'map/heart-empty', HEART),
  kit.icon('Heart', 'heart', HEART),
  breaking,
]) + s.at(-273 + 65 * life, 0);

local bar = s.object('Face', [
  kit.plate('Plate', SIZE),
  s.object('Hearts', [place(life) for life in LIVES]),
  s.object('Infinite', [
    kit.pill('Caption', 'Unlimited', [250, 52], 'rani') + s.at(-36, 0),
    effects.glow('Glow', 190) + s.at(-194, 0),
    kit.icon('Heart', 'infinite-heart', 104) + s.at(-194, -2) + kit.pulsing(),
  ]) + s.off,
  kit.pill('Timer', '', [146, 52], 'indigo') + s.at(171, 0),
  s.image('Refill', 'kit/button-plus') + s.at(296, 0) + kit.pulsing(0.1, 0.9) + s.off,
]);

kit.pressable('Lives', SIZE, bar, 'EnergySystemUIManager.OnNoLifeAvailable', {
  size: [SIZE[0] + 90, 110],
  offset: [45, 0],
  interactable: false,
})
+ s.with('EnergySystemUIManager', {
  lifeHearts: ['Life %d/Heart' % life for life in LIVES],
  effectHeartBroke: ['Life %d/Break' % life for life in LIVES],
  lifeCounterPanel: 'Hearts',
  infiniteLifeBar: 'Infinite',
  lifeTimeLeftText: 'Timer/Label',
  noLifeAvailableButton: '.',
  refillHint: 'Refill',
})
