// The jalebi pan: a cone leaves its pot and pipes three spirals, which brown and then lie on the tray in front.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('gujarati');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/gujarati/menu.libsonnet';

local order = kitchen.order;
local pan = menu.items.jalebiPan;

local POT = [1.18, 0.56];
local CONE_HEIGHT = 0.2;
// Times are shares of the batch.
local PIPING_TIME = 0.16;
local spirals = [
  { name: 'Spiral 0', at: [-0.66, -0.04], from: 0.08 },
  { name: 'Spiral 1', at: [0, -0.08], from: 0.28 },
  { name: 'Spiral 2', at: [0.66, -0.04], from: 0.48 },
];
local pipingEnds = spirals[2].from + PIPING_TIME;
local backInPot = pipingEnds + 0.1;

// Where the cone's tip is, measured from its pot: two widening turns over each spiral.
local conePath =
  local STEPS = 12;
  local over(spiral, share) =
    local angle = share * 4 * 3.14159;
    {
      time: spiral.from + share * PIPING_TIME,
      x: spiral.at[0] + 0.3 * share * std.cos(angle) - POT[0],
      y: spiral.at[1] + 0.18 * share * std.sin(angle) + CONE_HEIGHT - POT[1],
    };
  [{ time: 0, x: 0, y: 0 }]
  + [over(spiral, step / STEPS) for spiral in spirals for step in std.range(0, STEPS)]
  + [{ time: backInPot, x: 0, y: 0 }];

local call(operation) = 'JalebiAnimationController.' + operation;

local cookingClip = anim.clip(
  'Jalebies Cooking Animation',
  1,
  anim.moveX('Cone', [[point.time, point.x] for point in conePath])
  + anim.moveY('Cone', [[point.time, point.y] for point in conePath])
  + std.flattenArrays([
    anim.fill(spiral.name, [[spiral.from, 0], [spiral.from + PIPING_TIME, 1]])
    + anim.fade(spiral.name + '/Fried', [[spiral.from + PIPING_TIME, 0], [0.95, 1]])
    for spiral in spirals
  ]),
  events=[
    [0, call('BringConeFirst')],
    [spirals[0].from, call('StartDrop')],
    [pipingEnds, call('StopDrop')],
    [backInPot, call('BringConeBack')],
    [1, call('ResetJalebies')],
  ]
) + { speedParameter: 'Speed' };

local spiralInGhee(spiral) =
  s.sprite(spiral.name, kitchen.art('spiral-raw'), order.detail, { material: '.' })
  + { position: spiral.at, scale: [0.92, 0.74] }
  + s.with('Material')
  + s.with('JalebiAnimation', { fillMaterial: '.' })
  + s.children([s.sprite('Fried', kitchen.art('spiral-fried'), order.detail + 1)]);

local drops = s.particles('Drops', {
  sprites: ['fx/disc'],
  color: '#FFF8E0',
  sortingOrder: order.steam,
  emissionRate: 40,
  lifetime: [0.12, 0.16],
  speed: [1.2, 1.5],
  direction: [268, 272],
  size: [0.07, 0.09],
});

local fryingScene =
  s.object('Frying Scene', [
    s.object('Frying Jalebi', std.map(spiralInGhee, spirals) + [
      kitchen.fx.oilBubbles('Bubbles', area=[2, 0.6]) + kitchen.fx.playing,
      kitchen.fx.flames + s.at(0, -0.5) + s.scaled([0.85, 0.72]),
    ]) + s.off,
    s.sprite('Cone', kitchen.art('piping-cone'), order.detail) + { position: POT } + s.turned(-10) + s.scaled(0.9)
    + s.children([drops]),
  ])
  + anim.animator([cookingClip])
  + s.with('JalebiCookingToolFx', { fryingJalebi: './Frying Jalebi', jalebiAnimation: '.' })
  + s.with('JalebiAnimationController', {
    drop: 'Drops',
    coneRenderer: './Cone',
    coneOrders: [order.cover, order.detail],
    jalebisAnimation: [spiral.name for spiral in spirals],
  });

local trayLayouts = [
  { base: 'sweet-tray-0', scale: 1.2, places: [[0, 0.1]] },
  { base: 'sweet-tray-1', places: [[-0.76, 0.08], [0.76, 0.08]] },
  { base: 'sweet-tray-2', scale: 0.9, places: [[0, 0.5], [-0.78, -0.12], [0.78, -0.12]] },
];

local tray(level) =
  local dishes = kitchen.dishes('JalebiDish', pan, level, 'Jalebi', trayLayouts[level], extra=kitchen.fx.squeeze);
  s.object('Jalebi Row') + s.at(0, -2.42) + dishes
  + kitchen.tapArea([3.4, 2, 0.02])
  + s.with('JalebiDishHandler', { jalebiDishes: dishes.members });

function(at) kitchen.dispenser(
  'JalebiMaker', pan, menu.jalebi, at,
  dialAt=[-0.9, 1.05],
  fields={ jalebiDishHandler: './Jalebi Row', jalebiCookingToolFx: './Frying Scene' },
  parts=function(level) s.children([fryingScene, tray(level)]) + kitchen.tapArea([3.2, 2.5, -0.1]) + kitchen.fx.bounce('./Machine', swell=1.04)
)
