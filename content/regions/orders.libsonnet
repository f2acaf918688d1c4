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
  signpost: 160,
  glow: 300,
  plinth: 305,
  card: 310,  // the last shift's; each earlier one lies two above it
  number: 316,
  gate: 320,
  marker: 340,
  near: 400,
  foreground: 410,
}
