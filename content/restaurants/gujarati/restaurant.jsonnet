// The third restaurant. Levels rely on the order of its dishes, and a tutorial on that of its slots.
local kitchen = (import 'lib/kitchen.libsonnet')('gujarati');
local s = import 'lib/scene.libsonnet';
local jalebiMaker = import 'restaurants/gujarati/jalebi-maker.libsonnet';
local menu = import 'restaurants/gujarati/menu.libsonnet';

local items = menu.items;
local fx = kitchen.fx;
local prop = kitchen.prop;

// Thepla and khaman each have a block of three columns: tools at the back, then plates, then bowls.
local THEPLA_X = -2.98;
local KHAMAN_X = 2.98;
local COLUMN = 1.92;
local PLATES_Y = -2.88;
local BOWLS_Y = -4.08;
local PLATE_AREA = [1.9, 1.24, -0.04];
local RAW_AREA = [1.9, 1.34, -0.14];

local plateLayouts(plateScale) = [{ plateScale: plateScale, places: kitchen.inRow(count, COLUMN) } for count in [1, 2, 3]];

// The props `left` and `right` shrink and then go as more tools come. They stand on the height `y`.
local toolLayouts(left, right, y) =
  local flanking(x, scale) = [prop(left, -x, y, scale), prop(right, x, y, scale)];
  [
    { scale: 1.14, places: [[0, 0.14]], props: flanking(1.95, 1) },
    { places: kitchen.inRow(2, COLUMN), props: flanking(2.4, 0.66) },
    { places: kitchen.inRow(3, COLUMN) },
  ];

local panEffects(level) = kitchen.theplaPanEffects + s.children([fx.flames + s.at(0, -0.28) + s.scaled(0.64)]);

local ovenEffects = kitchen.ovenEffects(
  menu.khaman, doorOpen='door-open-#', doorClosed='door-closed-#', glow='oven-glow', lampAt=[0.55, 0.475], ventAt=[0, 0.1]
);

local teaUrn = kitchen.brewer(
  items.teaUrn, menu.tea, 'Tea', at=[-7.76, -2.56], area=[3.4, 3.2, 0.64],
  layouts=[{ places: kitchen.inRow(1, 0) }, { places: kitchen.inRow(2, 1.32) }, { places: kitchen.inRow(3, 1.04) }],
  dialAt=[0.5, 0.9],
  dialScale=0.72,
  // A cup steams once it is ready.
  dishFields={
    teaSmoke: './Steam',
    pouring: './Pouring',
    onCookingStart: [kitchen.cue.stop('./Steam')],
    onCookingDone: [kitchen.cue.play('./Steam')],
  },
  dishParts=function(level)
    s.children([fx.steam('Steam', width=0.3) + s.at(0, 0.55)]) + fx.squeeze
    + kitchen.pours(items.teaUrn.table.cookTime[level], footY=-0.4, tapY=1.1, fullY=0.7, color='#E0A468')
);

kitchen.restaurant(
  'Gujarati-Restaurant',
  items=[
    items.thepla, items.pans, items.theplaPlates, items.khaman, items.ovens, items.khamanPlates, items.teaUrn, items.tea,
    items.achar, items.chutney, items.dahi, items.mirch, items.jalebiPan, items.jalebi,
  ],
  dishes=[menu.tea, menu.thepla, menu.khaman, menu.jalebi],
  slots=[
    kitchen.topping(menu.achar, at=[THEPLA_X - COLUMN, BOWLS_Y], plates=items.theplaPlates)
    + kitchen.untilBowlOpens('kitchen/pickle-jars'),
    kitchen.topping(menu.dahi, at=[THEPLA_X + COLUMN, BOWLS_Y], plates=items.theplaPlates)
    + kitchen.untilBowlOpens('kitchen/curd-pot'),
    kitchen.topping(menu.chutney, at=[KHAMAN_X - COLUMN, BOWLS_Y], plates=items.khamanPlates)
    + kitchen.untilBowlOpens('kitchen/mortar-and-mint'),
    kitchen.container(
      'KhamanMirchContainer', menu.mirch, at=[KHAMAN_X + COLUMN, BOWLS_Y], area=[1.5, 1.3, -0.14], feeds=items.khamanPlates
    )
    + kitchen.untilBowlOpens('kitchen/chillies'),
    kitchen.container('RawTheplaContainer', menu.thepla, at=[THEPLA_X, BOWLS_Y - 0.06], area=RAW_AREA, feeds=items.pans),
    kitchen.container('KhamanBatterContainer', menu.khaman, at=[KHAMAN_X, BOWLS_Y - 0.06], area=RAW_AREA, feeds=items.ovens),
    kitchen.tools(
      'TheplaPan', items.pans, 'Pan', at=[THEPLA_X, -1.28], area=[1.9, 1.6, -0.18],
      feeds=items.theplaPlates, layouts=toolLayouts('kitchen/flour-sack', 'kitchen/clay-pot', y=-0.8),
      effects=panEffects, dialAt=[0, 0.92]
    ),
    kitchen.plates(
      'TheplaServingPlate', items.theplaPlates, 'Thepla Plate', at=[THEPLA_X, PLATES_Y], area=PLATE_AREA,
      layouts=plateLayouts(1.1)
    ),
    kitchen.tools(
      'KhamanOven', items.ovens, 'Oven', at=[KHAMAN_X, -1.46], area=[1.9, 1.74, 0.07],
      feeds=items.khamanPlates, layouts=toolLayouts('kitchen/tiffins', 'kitchen/tea-kettle', y=-0.62),
      effects=ovenEffects, dialAt=[0, 1.16]
    ),
    kitchen.plates(
      'KhamanServingPlate', items.khamanPlates, 'Khaman Plate', at=[KHAMAN_X, PLATES_Y], area=PLATE_AREA,
      layouts=plateLayouts(1)
    ),
    jalebiMaker(at=[7.82, -1.44])
    + kitchen.untilOpen([
      prop('kitchen/water-pots', 0.7, -1.2, 1.2),
      prop('kitchen/brass-pot', -0.76, -1.26, 1.05),
      prop('kitchen/lamps', 0, -2.62, 1.1),
    ]),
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
