// A last region of ten levels, with a signpost back.
local quarters = import 'regions/old-city/quarters.libsonnet';
local region = import 'regions/region.libsonnet';

region({
  name: 'small',
  index: 1,
  atlas: 'old-city',
  backdrop: import 'regions/old-city/backdrop.libsonnet',
  quarters: quarters { stretches: quarters.stretches[:1] },
  restaurants: [{ building: 'pani-puri', stretch: 0, at: [452, 690] }],
  back: { text: 'Old City', at: [960, 620] },
})
