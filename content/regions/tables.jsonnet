// The tables of all regions: their restaurants, their levels, and the record of the last shift's result.
local s = import 'lib/scene.libsonnet';

local regions = [
  import 'regions/old-city/levels.libsonnet',
  import 'regions/spice-coast/levels.libsonnet',
  import 'regions/night-market/levels.libsonnet',
];

local keyShifts(restaurant) = [std.parseInt(digit) for digit in std.stringChars(restaurant.keys) if digit != ' '];

// The shifts of a level are the files levels/<region>-<level>-<shift>.json; only the region counts from 0.
local levels(regionIndex) = std.mapWithIndex(
  function(index, keyShift) {
    ticketOnIndex: keyShift - 1,
    subLevelData: [{ levelConfigID: '%d-%d-%d' % [regionIndex, index + 1, shift] } for shift in [1, 2, 3]],
  },
  std.flatMap(keyShifts, regions[regionIndex].restaurants),
);
local levelsOfRegions = std.makeArray(std.length(regions), levels);

local config(restaurant) = s.holder(restaurant.id, 'RestaurantConfig', {
  restaurantID: restaurant.id,
  restaurantName: restaurant.template,
  foodConfigName: restaurant.id,
  shopName: restaurant.id,
  upgradesDataName: restaurant.id,
  isDownloadable: std.get(restaurant, 'downloaded', false),
  diskRestaurantPath: restaurant.id,
});

{
  // How many regions, from the first, a player can reach: those before the first that is `closed`.
  reachableRegions:: local closed = [k for k in std.range(0, std.length(regions) - 1) if std.get(regions[k], 'closed', false)];
    if closed == [] then std.length(regions) else closed[0],

  'Region-Data': {
    class: 'RegionDataObject',
    numberOfRegions: std.length(regions),
    levelsPerRegion: std.map(std.length, levelsOfRegions),
    defaultDataAsset: { regions: [{ levelsData: each } for each in levelsOfRegions] },
  },

  'Restaurant-Config-Data': s.holder('Restaurants', 'RestaurantConfigData', {
    restaurantConfigsPerRegion: [
      {
        regionName: region.name,
        levelsPerRestaurant: [std.length(keyShifts(restaurant)) for restaurant in region.restaurants],
        configs: ['./' + restaurant.id for restaurant in region.restaurants],
      }
      for region in regions
    ],
  }) + s.children([config(restaurant) for region in regions for restaurant in region.restaurants]),

  'Game-Result-Data': { class: 'GameResultData' },
}
