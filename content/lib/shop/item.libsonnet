// One item of an upgrade shop in its alcove, in a place of that width. Its origin is the middle of its picture.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

// By the class of an item's table.
local KINDS = {
  ContainerData: { class: 'ContainerUpgradeItem', table: 'containerData' },
  PlateData: { class: 'PlateUpgradeItem', table: 'plateData' },
  EquipmentData: { class: 'EquipmentUpgradeItem', table: 'equipmentData' },
  SpecialFoodItemData: { class: 'SpecialUpgradeItem', table: 'specialFoodItemData' },
};
local LABEL_Y = -214;
local LIFT_TIME = 2.3;

local star(level) =
  kit.icon('Star ' + level, 'star-empty', 46) + s.at(46 * (level - 1), if level == 1 then 138 else 126)
  + s.children([kit.icon('Lit', 'star', 46) + s.off]);

// The picture stands on the mat whatever its height, and grows from there.
local picture(item, width) =
  s.image('Picture', item.pictures[0], [width - 62, 196], { preserveAspect: true }) + { pivot: [0.5, 0.1] } + s.at(0, -96)
  + s.disabled('AnimateScaleWithCurve', {
    scaleAnimationProfiles: [
      { speed: 2, animationCurve: anim.overshoot, startSize: 0, endSize: 1 },
      { speed: 1, animationCurve: anim.eased([[0, 0], [0.2, -0.5], [0.45, 1], [0.7, -0.2], [0.85, 0.1], [1, 0]]), startSize: 1, endSize: 1.3 },
    ],
  });

local dish =
  s.image('Dish', 'upgrade-shop/platter')
  + s.disabled('ColorLerpWithCurve', {
    colors: [[0, '#FFFFFF'], [1, '#FFFFFF00']],
    animationCurve: anim.linear,
    speed: 2.5,
    disableScriptAfterAnimation: true,
  });

// The lid rattles, loses its padlock, crouches and flies off.
local lifting = anim.clip(
  'Cloche Unlock Animation',
  LIFT_TIME + 0.5,
  anim.show('Opens At', [[0, false]])
  + anim.scale('Padlock', anim.eased([[0, 1], [0.9, 1], [1.15, 1.4], [1.35, 0]]))
  + anim.turn('Lid', anim.eased([[0, 0]] + [[1.2 + 0.1 * beat, if beat % 2 == 0 then beat else -beat] for beat in std.range(0, 7)] + [[2.05, 0], [2.8, -30]]))
  + anim.scaleY('Lid', anim.eased([[0, 1], [1.9, 1], [2.1, 0.86], [2.3, 1.06], [2.5, 1]]))
  + anim.moveY('Lid', anim.eased([[0, 0], [1.9, 0], [2.1, -10], [2.6, 190]]))
  + anim.fade('Lid', [[0, 1], [2.4, 1], [2.75, 0]]),
  events=[[LIFT_TIME - 0.1, { call: 'SceneObject.SetActive', target: 'Puff', argument: true }]]
);

local cloche(scale) =
  s.object('Cloche', [
    s.image('Lid', null, [220, 188]) + s.at(0, -8) + s.children([kit.icon('Padlock', 'lock', 76) + s.at(0, -16)]),
    kit.pill('Opens At', '', [170 / scale, 52 / scale], 'indigo') + s.at(0, (LABEL_Y + 104) / scale - 104),
  ])
  + anim.animator([lifting], { realTime: true, enabled: false });

// Steam leaks from under the rattling lid, and billows out when it lifts.
local steam(name, fields) = s.particles(name, {
  sprites: ['fx/puff'],
  realTime: true,
  playOnEnable: true,
  loop: false,
  drag: 2,
  rotation: [0, 360],
  sizeOverLife: [[0, 0.4], [1, 1]],
  colorOverLife: [[0, '#FFFFFF'], [0.5, '#FFFFFFC0'], [1, '#FFFFFF00']],
} + fields);

local smoke =
  steam('Particle System - Smoke', { duration: LIFT_TIME, emissionRate: 9, area: [200, 10], size: [36, 60], direction: [30, 150], speed: [40, 110] })
  + s.at(0, -76) + s.off;

local puff = s.object('Puff', [
  steam('Cloud', { duration: 0.1, burst: 12, area: [160, 40], lifetime: [0.5, 0.8], size: [70, 120], direction: [0, 180], speed: [160, 340] }),
  effects.sparkleBurst('Sparkles', 190),
]) + s.at(0, -40) + s.off;

local upgradeEffect =
  effects.sparkleBurst('Particle System - Upgrade Effect', 240, { playOnEnable: false }) + s.layered(kit.order.flight) + s.children([
    effects.fountain('Stars', 'fx/gold-star', { playOnEnable: false, burst: 12, speed: [600, 1000], size: [34, 56] }),
    effects.confetti('Confetti', { playOnEnable: false, burst: 40, area: [80, 20], speed: [500, 1200], lifetime: [1.1, 1.7] }),
  ]);

function(item, width)
  local kind = KINDS[item.class];
  local coverScale = std.min(1, (width - 52) / 232);
  local face = s.object('Face', [
    s.image('Niche', 'upgrade-shop/niche', [width - 6, 328]) + s.at(0, 36),
    s.object('Stars', [star(level) for level in [0, 1, 2]]),
    s.object('Cover', [dish + s.at(0, 20), cloche(coverScale) + s.at(0, 104)]) + s.at(0, -104) + s.scaled(coverScale),
    picture(item, width),
    smoke,
    puff,
    kit.pill('Name', item.title, [width - 22, 50]) + s.at(0, -146),
    s.image('Fully Upgraded', null, [216, 84]) + s.at(0, LABEL_Y),
  ]);
  kit.pressable(item.title, [width - 8, 430], face, kind.class + '.OnClicked', { offset: [0, -42], pressedScale: 0.97 })
  + s.children([upgradeEffect])
  + s.with('UnlockItem', {
    item: 'Picture',
    dish: 'Dish',
    cloche: 'Cloche',
    clocheOpenTime: LIFT_TIME,
    smokeParticleSystem: 'Particle System - Smoke',
    upgradeParticleSystem: 'Particle System - Upgrade Effect',
  })
  + s.with(kind.class, {
    [kind.table]: item.data,
    upgradeSprites: item.pictures,
    itemImage: 'Picture',
    lockItemImage: 'Lid',
    fulleUpgradeImage: 'Fully Upgraded',
    stars: ['Star %d/Lit' % level for level in [0, 1, 2]],
    opensAtText: 'Opens At/Label',
    unlockItemAnimation: '.',
  })
