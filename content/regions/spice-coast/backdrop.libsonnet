// The layers behind and in front of the coast road, at sunset. Each is given the x up to which it can come into view.
local pieces = import 'regions/pieces.libsonnet';
local put = pieces.put;
local LEFT = -400;

{
  sky(right):: [
    pieces.band('sky', LEFT, right),
    put('sun-rays', 800, 360, motion='turn'),
    put('sun', 800, 360),
  ] + pieces.repeat([
    put('sky-cloud', 240, 150, 1.1, motion='drift'),
    put('sky-cloud', 610, -60, 0.85, flip=true, motion='drift'),
    put('sky-cloud', 1120, 60, 0.7, motion='drift'),
    put('sky-cloud', 1420, 220, 0.9, flip=true, motion='drift'),
    put('sky-cloud', 1800, 120, 1.15, motion='drift'),
    put('kite-coral', 380, 120, 0.72, motion='fly'),
    put('kite-teal', 1560, -40, 0.78, motion='fly'),
    put('gulls', 1000, 170, motion='drift'),
    put('gulls', 1960, 40, 0.8, flip=true, motion='drift'),
  ], 2200, right),

  skyline(right)::
    pieces.tiles('hills-far', 1920, -1920, right)
    + pieces.tiles('sea', 1920, -1920, right)
    + pieces.repeat([
      put('far-lighthouse', 260, 448),
      put('far-sails', 1180, 420, 0.9),
      put('far-fort', 1900, 440, 0.9),
    ], 3600, right)
    + pieces.tiles('shore', 1920, -1920, right)
    + pieces.repeat([
      put('far-mosque', 640, 470, 0.85),
      put('far-gopuram', 1500, 474, 0.9),
      put('far-church', 2440, 472, 0.85),
      put('far-gopuram', 3200, 470, 0.75),
    ], 3900, right)
    + [pieces.band('haze', LEFT, right)],

  near(right):: pieces.repeat([
    put('fronds', 380, 1130),
    put('fronds', 760, 1140, 0.85, flip=true),
    put('hibiscus-bush', 1030, 1090, 1.2),
    put('fronds', 1220, 1136, 0.9),
    put('fronds', 1600, 1140, flip=true),
  ], 1700, right),

  foreground(right):: pieces.tiles('dune', 512, -512, right) + pieces.repeat([
    put('screwpine', -20, 1170, 1, motion='sway'),
    put('hibiscus', 320, 1080),
    put('hibiscus', 660, 1096, 0.9, flip=true),
    put('beach-grass', 900, 1120, 1.3),
    put('hibiscus', 1280, 1092, 0.85),
    put('screwpine', 1700, 1180, 0.85, flip=true, motion='sway'),
  ], 1980, right),
}
