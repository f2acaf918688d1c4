// Builds a region's map template from a plan; old-city.jsonnet shows one. A plan has:
//
//   name, index   the region's `regionName`, and its place among the regions
//   atlas         holds every sprite that the plan names, and also 'ground', 'forecourt' and 'path-<course>'
//   backdrop      the four layers around the street, as in old-city/backdrop.libsonnet
//   quarters      `stretches`, one for every ten levels, with an `approach` before them, a `departure` after them, and `grass`
//   restaurants   `building` (the sprites '<building>-open' and '-closed'), `stretch` and `at`; the first is never closed
//   opening       optional: where the region's first levels stand instead of on their course, nearer the middle,
//                 so that the marker over the first level keeps clear of the buttons down the screen's left edge
//   onward, back  where the signposts stand on the departure and on the first stretch, if the region has them; while
//                 the next region cannot be reached, or the region is the last, a barrier stands at `onward.barrierAt`;
//                 `back.sprite` may name the region's own signpost
local s = import 'lib/scene.libsonnet';
local courses = import 'regions/courses.libsonnet';
local motions = import 'regions/motions.libsonnet';
local order = import 'regions/orders.libsonnet';
local pieces = import 'regions/pieces.libsonnet';
local signposts = import 'regions/signposts.libsonnet';

local REACHABLE = (import 'regions/tables.jsonnet').reachableRegions;
local STRETCH = 1640;
local LAYERS = 5;
// How far into the departure the middle of the screen can go, and half the widest screen.
local LAST_VIEW = 300;
local HALF_SCREEN = 1300;

// From the picture pixels of a stretch to its layer's units.
local worldX(stretch, x) = (stretch * STRETCH + x - 960) / 100;
local placed(stretch, at) = s.at(worldX(stretch, at[0]), (540 - at[1]) / 100);
// Layer k moves (k + 1) / 3 as far as the path.
local rate(layer) = (layer + 1) / 3;

function(plan)
  local count = std.length(plan.quarters.stretches);
  local scroll = worldX(count, LAST_VIEW);

  local piece(it, sortingOrder) =
    s.sprite(it.sprite, plan.atlas + '/' + it.sprite, sortingOrder)
    + s.at(it.x / 100, -it.y / 100) + s.scaled(it.scale)
    + s.children([piece(rider, sortingOrder) for rider in it.riders])
    + (if it.motion == null then {} else motions[it.motion](std.floor(std.abs(it.x)) % 7));
  local all(list, sortingOrder) = [piece(it, sortingOrder) for it in list];

  local backdrop(name, layer, kind) = s.object(name, [
    s.object('Scenery', all(plan.backdrop[kind](scroll * rate(layer) * 100 + 960 + HALF_SCREEN), order[kind])) + placed(0, [0, 0]),
  ]);

  local stretch(name, index, quarter) =
    local part(kind) = all(std.get(quarter, kind, []), order[kind]);
    s.object(
      name,
      part('houses')
      + all(pieces.tiles('ground', STRETCH / 4, 0, STRETCH) + plan.quarters.grass, order.ground)
      + part('lawn')
      + all([pieces.put('path-' + quarter.course, 0, 0)], order.path)
      + part('street')
      + part('props'),
    ) + placed(index, [0, 0]);

  // Two points more than levels: the last gift box stands on the first of them.
  local opening = std.get(plan, 'opening', []);
  local pointAt(index, course, n) = if index == 0 && n < std.length(opening) then opening[n] else courses[course][n];
  local points = [
    s.object('Level ' + (10 * index + n + 1)) + placed(index, pointAt(index, quarter.course, n))
    for index in std.range(0, count)
    for quarter in [(plan.quarters.stretches + [plan.quarters.departure])[index]]
    for n in std.range(0, if index < count then 9 else 1)
  ];
  local path = s.object('Path', points) + s.with('PathHolder', { pathPoints: ['.'] + ['./' + point.name for point in points] });

  local picture(restaurant, state) = plan.atlas + '/' + restaurant.building + '-' + state;
  local restaurant(index, it) =
    s.object('Restaurant ' + index, [
      s.sprite('Forecourt', plan.atlas + '/forecourt', order.lawn) + s.at(0, 0.12) + s.scaled([0.94, 0.86]),
    ] + (if index == 0 then [] else [s.sprite('Closed', picture(it, 'closed'), order.restaurant)]) + [
      s.object('Open', [
        s.sprite('Building', picture(it, 'open'), order.restaurant + 1),
        s.sprite('Upgrade ' + index, 'map/upgrade-button', order.restaurant + 2) + s.at(2.06, 0.7),
      ]),
    ])
    + placed(it.stretch, it.at)
    + s.tappable([4.8, 4.2], [0.35, 2], order.restaurant)
    + s.with('UpgradeButton', { upgradeButtonoxCollider2D: '.', upgradeButtonSprite: './Open', pathPoint: worldX(it.stretch, it.at[0]) });
  local restaurants = std.mapWithIndex(restaurant, plan.restaurants);

  local isOnward = 'onward' in plan && plan.index + 1 < REACHABLE;
  local onward = if isOnward then [signposts.onward(plan.onward.text, plan.index + 1) + placed(count, plan.onward.at)] else [];
  local barrier = if 'onward' in plan && !isOnward then [signposts.barrier + placed(count, plan.onward.barrierAt)] else [];
  local back = if 'back' in plan then [
    signposts.back(plan.back.text, plan.index - 1, std.get(plan.back, 'sprite', 'map/signpost-back')) + placed(0, plan.back.at),
  ] else [];

  local street = s.object(
    'Street',
    [stretch('Approach', -1, plan.quarters.approach)]
    + std.mapWithIndex(function(index, quarter) stretch(quarter.name, index, quarter), plan.quarters.stretches)
    + [stretch('Departure', count, plan.quarters.departure)]
    + restaurants + onward + barrier + back + [path],
  );
  local layers = [
    backdrop('Sky', 0, 'sky'),
    backdrop('Skyline', 1, 'skyline'),
    street,
    backdrop('Near', 3, 'near'),
    backdrop('Foreground', 4, 'foreground'),
  ];

  // The others follow only while the master layer is strictly inside its bounds, so it gets a pixel more than they.
  local slack(layer) = if layer == LAYERS - 2 then 0.01 else 0;
  {
    ['Regions/' + plan.name]: s.object(plan.name, layers) + s.with('RegionLayerData', {
      layers: ['./' + layer.name for layer in layers],
      minDragX: [-scroll * rate(layer) - slack(layer) for layer in std.range(0, LAYERS - 1)],
      maxDragX: [slack(layer) for layer in std.range(0, LAYERS - 1)],
      upgradeButtons: ['./Street/' + it.name for it in restaurants],
      // A closed restaurant k shows entry k - 1: the restaurant itself, still shut. The last entry is never shown.
      unLockRestaurantImages: [
        local next = std.min(k + 1, std.length(plan.restaurants) - 1);
        picture(plan.restaurants[next], if next > k then 'closed' else 'open')
        for k in std.range(0, std.length(plan.restaurants) - 1)
      ],
      pathHolder: './Street/Path',
      [if isOnward then 'newWorld']: './Street/Next Region',
    }),
  }
