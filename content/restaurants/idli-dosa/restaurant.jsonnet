// The idli and dosa cafe, second on the spice coast. Tutorials rely on the order of its slots, and levels on that of
// its dishes.
local kitchen = (import 'lib/kitchen.libsonnet')('idli-dosa');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/idli-dosa/menu.libsonnet';
local stations = import 'restaurants/idli-dosa/stations.libsonnet';

local items = menu.items;
local prop = kitchen.prop;

// Idli on the left and dosa in the middle each have a block of three columns: tools at the back, then plates, then
// bowls. The coconut stand stands left of them, the masala aloo and the medu vada on the right.
local IDLI_X = -4.2;
local DOSA_X = 1.3;
local COLUMN = 1.75;
local TOOLS_Y = -1.5;
local PLATES_Y = -2.95;
local BOWLS_Y = -4.15;

local rowOf(scale, spacing) = [{ scale: scale, places: kitchen.inRow(count, spacing) } for count in [1, 2, 3]];
// A single tawa takes the middle of its leaf mat at a size of its own, between the batter and the oil that it needs;
// two and three share the mat.
local tawaRows = [{
  scale: 0.72,
  places: [[0, 0.08]],
  props: [prop('batter-pail', -1.9, -0.6, 1), prop('oil-and-cloth', 1.85, -0.55, 1.05)],
}] + rowOf(0.6, COLUMN + 0.05)[1:];
local plateRows(scale, plateScale) = [
  { scale: scale, plateScale: plateScale, places: kitchen.inRow(count, COLUMN + 0.05) }
  for count in [1, 2, 3]
];

local bowl(ingredient, x, plates, standIn) =
  kitchen.topping(ingredient, at=[x, BOWLS_Y], plates=plates, area=[1.6, 1.45, 0]) + s.scaled(0.8)
  + kitchen.untilBowlOpens(standIn);

kitchen.restaurant(
  'Idli-Dosa-Restaurant',
  items=[
    items.idliBatter, items.idliPlates, items.steamers, items.coconutStand, items.coconutWater, items.sambhar,
    items.dosaBatter, items.dosaPlates, items.tawas, items.alooKadai, items.alooPlates, items.whiteChutney,
    items.greenChutney, items.vadaKadai, items.meduVada,
  ],
  dishes=[menu.idli, menu.dosa, menu.coconutWater, menu.meduVada],
  slots=[
    kitchen.container('IdliBatterContainer', menu.idli, at=[IDLI_X, BOWLS_Y], area=[1.6, 1.5, 0], feeds=items.steamers)
    + s.scaled(0.8),
    kitchen.container('DosaBatterContainer', menu.dosa, at=[DOSA_X, BOWLS_Y], area=[1.6, 1.4, 0], feeds=items.tawas)
    + s.scaled(0.8)
    + kitchen.untilOpen([prop('batter-pail', 0, -0.5, 0.8)]),
    kitchen.tools(
      'IdliMaker', items.steamers, 'Steamer', at=[IDLI_X, TOOLS_Y], area=[2.3, 2.3, 0.1],
      feeds=items.idliPlates, layouts=rowOf(0.72, COLUMN), effects=stations.steamerEffects, dialAt=[0.9, 1.2]
    ),
    kitchen.tools(
      'DosaMaker', items.tawas, 'Tawa', at=[DOSA_X, TOOLS_Y], area=[2.8, 2.3, 0.1],
      feeds=items.dosaPlates, layouts=tawaRows, effects=stations.tawaEffects, dialAt=[1.2, 1.2]
    )
    + kitchen.untilOpen([prop('idli-stand', -0.9, -0.6, 0.95), prop('coconut-basket', 0.9, -0.4, 1)]),
    kitchen.plates(
      'IdliPlate', items.idliPlates, 'Idli Plate', at=[IDLI_X, PLATES_Y], area=[2.6, 1.9, 0.1],
      layouts=plateRows(0.62, 1 / menu.idli.size)
    ),
    kitchen.plates(
      'DosaPlate', items.dosaPlates, 'Dosa Plate', at=[DOSA_X, PLATES_Y], area=[3.2, 2.2, 0.1],
      layouts=[plateRows(0.62, 1 / menu.dosa.size)[0]] + plateRows(0.52, 1 / menu.dosa.size)[1:]
    )
    + kitchen.untilOpen([prop('chutney-bowls', 0, -0.3, 1.2)]),
    stations.coconutStand(at=[-8.2, -2.5]),
    bowl(menu.sambhar, IDLI_X - COLUMN, items.idliPlates, 'banana-leaves'),
    stations.alooKadai(at=[5.5, TOOLS_Y], feeds=items.alooPlates)
    + kitchen.untilOpen([prop('kitchen/potato-sack', 0, -0.6, 1)]),
    stations.alooPlates(at=[5.5, BOWLS_Y], feeds=items.dosaPlates) + s.scaled(0.6)
    + kitchen.untilOpen([prop('kitchen/onions', 0, -0.3, 1)]),
    bowl(menu.whiteChutney, IDLI_X + COLUMN, items.idliPlates, 'kitchen/mortar-and-mint'),
    bowl(menu.greenChutney, DOSA_X + COLUMN, items.dosaPlates, 'kitchen/chillies'),
    stations.meduVadaKadai(at=[7.9, -1.3])
    + kitchen.untilOpen([prop('kaapi-sets', 0, -0.8, 1.3)]),
  ],
  scenery=[
    kitchen.dustbin(at=[-8.7, -4.6], scale=0.9),
    kitchen.sideProps('kitchen/mango-crate', 'coconut-basket'),
    // Small and high enough to clear the tallest head at the first seat.
    kitchen.hanging('Sign', 'signboard', at=[-4.7, 4.72], degrees=2) + s.scaled(0.9),
    kitchen.hanging('Left Toran', 'toran', at=[-8.0, 4.4], degrees=3),
    // Clear of the boosters, above the third seat's order.
    kitchen.hanging('Right Toran', 'toran', at=[3.2, 4.4], degrees=3, seconds=3.9),
  ],
)
