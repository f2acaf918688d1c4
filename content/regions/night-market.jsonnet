// Region 2: ninety levels through the night market, under the moon and its lanterns.
local region = import 'regions/region.libsonnet';

region({
  name: 'night-market',
  index: 2,
  atlas: 'night-market',
  backdrop: import 'regions/night-market/backdrop.libsonnet',
  quarters: import 'regions/night-market/quarters.libsonnet',
  // Each after the first stands just before the gift box that opens it.
  restaurants: [
    { building: 'burgers', stretch: 0, at: [452, 690] },
    { building: 'noodle-bar', stretch: 2, at: [1436, 656] },
    { building: 'bakery', stretch: 5, at: [1436, 656] },
  ],
  // Further along the lane than the old city's first levels: a player who comes here already has the Daily and
  // Happiness buttons down the left edge.
  opening: [[236, 772], [384, 889]],
  // The last region leads nowhere, so its lane ends at a barrier.
  onward: { barrierAt: [520, 985] },
  back: { text: 'Spice Coast', at: [1250, 604], sprite: 'night-market/signpost-back' },
})
