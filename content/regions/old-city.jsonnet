// Region 0: ninety levels through the old city on a clear morning.
local region = import 'regions/region.libsonnet';

region({
  name: 'old-city',
  index: 0,
  atlas: 'old-city',
  backdrop: import 'regions/old-city/backdrop.libsonnet',
  quarters: import 'regions/old-city/quarters.libsonnet',
  // Each after the first stands just before the gift box that opens it.
  restaurants: [
    { building: 'pani-puri', stretch: 0, at: [452, 690] },
    { building: 'vada-pav', stretch: 0, at: [1436, 656] },
    { building: 'gujarati', stretch: 2, at: [1436, 656] },
    { building: 'ice-cream', stretch: 5, at: [1436, 656] },
  ],
  onward: { text: 'Spice Coast', at: [520, 790], barrierAt: [520, 985] },
})
