// The parts that restaurants are written in; docs/restaurants.md shows how. Takes the restaurant's id, which also
// names its art folder:
//
//   local kitchen = (import 'lib/kitchen.libsonnet')('pani-puri');
function(id)
  {
    id:: id,
    order:: import 'lib/kitchen/order.libsonnet',
    fx:: import 'lib/kitchen/effects.libsonnet',
    cue:: import 'lib/kitchen/cues.libsonnet',

    // A sprite of this restaurant. A name with a slash is another atlas's.
    art(name):: if std.member(name, '/') then name else id + '/' + name,
    // A sprite for each upgrade level: 'pan-#' is pan-0, pan-1 and pan-2; 'lid' is the same lid three times.
    tiers(name):: [self.art(std.strReplace(name, '#', std.toString(level))) for level in [0, 1, 2]],
    // A station looks like its item in the shop, unless it has a `picture` of its own.
    picturesOf(item, picture):: if picture == null then item.pictures else self.tiers(picture),
  }
  + (import 'lib/kitchen/items.libsonnet')
  + (import 'lib/kitchen/foods.libsonnet')
  + (import 'lib/kitchen/stations.libsonnet')
  + (import 'lib/kitchen/props.libsonnet')
  + (import 'lib/kitchen/pouring.libsonnet')
  + (import 'lib/kitchen/griddles.libsonnet')
  + (import 'lib/kitchen/ovens.libsonnet')
  + (import 'lib/kitchen/brewed.libsonnet')
  + (import 'lib/kitchen/mixers.libsonnet')
  + (import 'lib/kitchen/assembled.libsonnet')
  + (import 'lib/kitchen/restaurant.libsonnet')
