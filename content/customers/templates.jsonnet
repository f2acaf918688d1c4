// What the customers of every restaurant take from the pool.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local TICK_ORDER = 620;
local REWARD_ORDER = 800;

local checkMark =
  s.sprite('Check Mark', 'figures/check', TICK_ORDER)
  + s.with('CheckMark', { curve: anim.pulse, scaleCurve: anim.easeOut, normalScale: [0.15, 0.2, 0.25] });

local tip = s.object('Tip', [
  s.worldCanvas('Label', REWARD_ORDER, [
    s.image('Plate', 'figures/tip'),
    kit.text('Amount', '', [90, 56], 40) + s.at(-30, 0),
  ]) + anim.animator([
    anim.clip('Rise', 0.7, anim.scale('', [[0, 0, 8], [0.18, 1.15], [0.3, 1]]) + anim.moveY('', [[0, -0.3, 2], [0.7, 0.15, 0]])),
  ], { initial: 'Rise' }),
]) + s.with('Tip', { tipValueText: 'Amount' });

// It springs out of the bubble and drops to the counter, clear of the tick.
local comboBadge =
  s.object('Combo Badge', [
    s.sprite('Badge', 'figures/combo-3', REWARD_ORDER + 1) + s.children([
      s.particles('Flare', {
        sprites: ['fx/sparkle', 'fx/star'],
        loop: false,
        duration: 0.4,
        burst: 12,
        emissionRate: 30,
        lifetime: [0.5, 0.8],
        speed: [2.5, 5],
        drag: 3,
        size: [0.3, 0.55],
        spin: [-180, 180],
        sizeOverLife: [[0, 0.4], [0.2, 1], [1, 0]],
        worldSpace: true,
        sortingOrder: REWARD_ORDER,
      }),
    ]),
  ])
  + s.with('ComboItem', { comboImageSpriteRenderer: 'Badge', flareEffect: 'Flare' })
  + anim.animator([anim.clip(
    'Show',
    1.3,
    anim.scale('Badge', [[0, 0.2, 6], [0.25, 1.35], [0.4, 1.1], [1.05, 1.15], [1.3, 0]])
    + anim.turn('Badge', [[0, -30], [0.25, 14], [0.45, 6], [1.3, 8]])
    + anim.moveY('Badge', [[0, 0, -7], [0.35, -1.3], [1.3, -1.15]]),
    events=[[1.29, 'ComboItem.Recycle']],
  )], { initial: 'Show' });

{
  'Customers/Customer': import 'customers/customer.libsonnet',
  'Customers/Check Mark': checkMark,
  'Customers/Tip': tip,
  'Customers/Combo Badge': comboBadge,
}
