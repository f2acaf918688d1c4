// Region 1: a hundred levels down the spice coast at sunset.
local region = import 'regions/region.libsonnet';

region({
  name: 'spice-coast',
  index: 1,
  atlas: 'spice-coast',
  backdrop: import 'regions/spice-coast/backdrop.libsonnet',
  quarters: import 'regions/spice-coast/quarters.libsonnet',
  // Each after the first stands just before the gift box that opens it.
  restaurants: [
    { building: 'biryani', stretch: 0, at: [452, 690] },
    { building: 'idli-dosa', stretch: 2, at: [1436, 656] },
    { building: 'fish-shack', stretch: 6, at: [1436, 656] },
  ],
  // Further along the lane than the old city's first levels: a player who comes here already has the Daily and
  // Happiness buttons down the left edge.
  opening: [[236, 772], [384, 889]],
  onward: { text: 'Night Market', at: [520, 790], barrierAt: [520, 985] },
  back: { text: 'Old City', at: [1250, 604], sprite: 'spice-coast/signpost-back' },
})
