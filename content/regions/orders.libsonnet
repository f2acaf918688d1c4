// The sorting orders of the map, from back to front.
{
  sky: 0,
  skyline: 10,
  houses: 100,
  ground: 110,
  lawn: 115,
  path: 120,
  street: 130,
  props: 140,
  restaurant: 150,
  // The layers in front of the street cover its restaurants, but lie behind whatever a player reads or taps on the
  // path: they move at other rates, so that wherever the map comes to rest they would otherwise cross a level.
  near: 154,
  foreground: 156,
  signpost: 160,
  glow: 300,
  plinth: 305,
  card: 310,  // the last shift's; each earlier one lies two above it
  number: 316,
  gate: 320,
  marker: 340,
}
