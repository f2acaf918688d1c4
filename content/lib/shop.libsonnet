// Makes a restaurant's upgrade shop from the descriptions of lib/kitchen/items.libsonnet: the first half of the items
// on the shelf, the rest on the counter.
local s = import 'lib/scene.libsonnet';
local shopItem = import 'lib/shop/item.libsonnet';

local MOST_ITEMS = 16;
local ROOM = 1870;
local WIDEST_PLACE = 320;
local WARES_WIDTH = 130;
local SHELF_Y = 220;
local COUNTER_Y = -240;

local row(items, y, width) =
  std.mapWithIndex(function(index, item) shopItem(item, width) + s.at(width * (index - (std.length(items) - 1) / 2), y), items);

// Pots and jars fill the ends of a row that leaves room for them.
local wares(count, y, width, left, right) =
  local x = count * width / 2 + WARES_WIDTH / 2 + 10;
  if x + WARES_WIDTH / 2 > 960 then [] else [
    s.image('Wares', 'upgrade-shop/' + left) + s.at(-x, y - 32),
    s.image('Wares', 'upgrade-shop/' + right) + s.at(x, y - 32),
  ];

function(items)
  assert std.length(items) <= MOST_ITEMS : 'a shop has room for %d items' % MOST_ITEMS;
  assert std.length(std.set([item.title for item in items])) == std.length(items) : 'two items of a shop share a title';
  local onShelf = std.ceil(std.length(items) / 2);
  local width = std.min(WIDEST_PLACE, std.floor(ROOM / onShelf));
  local places = row(items[:onShelf], SHELF_Y, width) + row(items[onShelf:], COUNTER_Y, width);
  s.object(
    'Shop',
    [s.image('Background', null, [2400, 1440]), s.image('Table', null, [2400, 830]) + s.at(0, -305)]
    + wares(onShelf, SHELF_Y, width, 'jars', 'pots')
    + wares(std.length(items) - onShelf, COUNTER_Y, width, 'pots', 'jars')
    + places
  )
  + s.with('ShopView', {
    upgradeItems: ['./' + place.name for place in places],
    backGroundImage: './Background',
    tableImage: './Table',
  })
