// The regions as the region list and the keys popup show them.
[
  { title: 'Old City', picture: 'map/region-0' },
  { title: 'Spice Coast', picture: 'map/region-1' },
  { title: 'Night Market', picture: 'map/region-2' },
]
