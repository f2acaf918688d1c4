// The third restaurant. Levels rely on the order of its dishes, and a tutorial on that of its slots.
local kitchen = (import 'lib/kitchen.libsonnet')('gujarati');
local s = import 'lib/scene.libsonnet';
local jalebiMaker = import 'restaurants/gujarati/jalebi-maker.libsonnet';
local menu = import 'restaurants/gujarati/menu.libsonnet';

local items = menu.items;
local fx = kitchen.fx;

// Thepla and khaman each have a block of three columns: tools at the back, then plates, then bowls.
local THEPLA_X = -2.98;
local KHAMAN_X = 2.98;
local COLUMN = 1.92;
local PLATES_Y = -2.88;
local BOWLS_Y = -4.08;
local PLATE_AREA = [1.9, 1.24, -0.04];
local RAW_AREA = [1.9, 1.34, -0.14];

local row(spacing, layout={}) =
  [layout { places: [[(index - last / 2) * spacing, 0] for index in std.range(0, last)] } for last in [0, 1, 2]];

local panEffects(level) = kitchen.theplaPanEffects + s.children([fx.flames + s.at(0, -0.28) + s.scaled(0.64)]);

local ovenEffects = kitchen.ovenEffects(
  menu.khaman, doorOpen='door-open-#', doorClosed='door-closed-#', glow='oven-glow', lampAt=[0.55, 0.475], ventAt=[0, 0.1]
);

local teaUrn = kitchen.brewer(
  items.teaUrn, menu.tea, 'Tea', at=[-7.76, -2.56], area=[3.4, 3.2, 0.64],
  layouts=[row(0)[0], row(1.32)[1], row(1.04)[2]],
  dialAt=[0.46, 0.78],
  dialScale=0.72,
  dishFields={ teaSmoke: './Steam' },
  dishParts=function(level) s.children([fx.steam('Steam', width=0.3) + s.at(0, 0.55)]) + fx.squeeze
);

kitchen.restaurant(
  'Gujarati-Restaurant',
  items=[
    items.thepla, items.pans, items.theplaPlates, items.khaman, items.ovens, items.khamanPlates, items.teaUrn, items.tea,
    items.achar, items.chutney, items.dahi, items.mirch, items.jalebiPan, items.jalebi,
  ],
  dishes=[menu.tea, menu.thepla, menu.khaman, menu.jalebi],
  slots=[
    kitchen.topping(menu.achar, at=[THEPLA_X - COLUMN, BOWLS_Y], plates=items.theplaPlates),
    kitchen.topping(menu.dahi, at=[THEPLA_X + COLUMN, BOWLS_Y], plates=items.theplaPlates),
    kitchen.topping(menu.chutney, at=[KHAMAN_X - COLUMN, BOWLS_Y], plates=items.khamanPlates),
    kitchen.container(
      'KhamanMirchContainer', menu.mirch, at=[KHAMAN_X + COLUMN, BOWLS_Y], area=[1.5, 1.3, -0.14], feeds=items.khamanPlates
    ),
    kitchen.container('RawTheplaContainer', menu.thepla, at=[THEPLA_X, BOWLS_Y - 0.06], area=RAW_AREA, feeds=items.pans),
    kitchen.container('KhamanBatterContainer', menu.khaman, at=[KHAMAN_X, BOWLS_Y - 0.06], area=RAW_AREA, feeds=items.ovens),
    kitchen.tools(
      'TheplaPan', items.pans, 'Pan', at=[THEPLA_X, -1.28], area=[1.9, 1.6, -0.18],
      feeds=items.theplaPlates, layouts=row(COLUMN), effects=panEffects, dialAt=[0, 0.92]
    ),
    kitchen.plates(
      'TheplaServingPlate', items.theplaPlates, 'Thepla Plate', at=[THEPLA_X, PLATES_Y], area=PLATE_AREA,
      layouts=row(COLUMN, { plateScale: 1.1 })
    ),
    kitchen.tools(
      'KhamanOven', items.ovens, 'Oven', at=[KHAMAN_X, -1.46], area=[1.9, 1.74, 0.07],
      feeds=items.khamanPlates, layouts=row(COLUMN), effects=ovenEffects, dialAt=[0, 1.16]
    ),
    kitchen.plates(
      'KhamanServingPlate', items.khamanPlates, 'Khaman Plate', at=[KHAMAN_X, PLATES_Y], area=PLATE_AREA,
      layouts=row(COLUMN, { plateScale: 1 })
    ),
    jalebiMaker(at=[7.82, -1.44]),
    teaUrn,
  ],
  scenery=[
    kitchen.dustbin(at=[-8.62, -4.66]),
    kitchen.hanging('Left Latkan', 'latkan', at=[-9.32, 4.5]),
    kitchen.hanging('Right Latkan', 'latkan', at=[9.32, 4.5], seconds=3.9),
    kitchen.hanging('Pink Kite', 'pink-kite', at=[3.1, 4.06], degrees=9, seconds=4.5),
    kitchen.hanging('Green Kite', 'green-kite', at=[-3.3, 4.1], degrees=11, seconds=3.7),
  ],
)
