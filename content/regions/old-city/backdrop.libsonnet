// The layers behind and in front of the street. Each is given the x up to which it can come into view.
local pieces = import 'regions/pieces.libsonnet';
local put = pieces.put;
local LEFT = -400;

{
  sky(right):: [
    pieces.band('sky', LEFT, right),
    put('sun-rays', 800, 280, motion='turn'),
    put('sun', 800, 280),
  ] + pieces.repeat([
    put('sky-cloud', 210, 190, 1.05, motion='drift'),
    put('sky-cloud', 560, -70, 0.9, flip=true, motion='drift'),
    put('sky-cloud', 880, 76, 0.66, motion='drift'),
    put('sky-cloud', 1330, 210, 0.8, flip=true, motion='drift'),
    put('sky-cloud', 1730, 170, 1.1, motion='drift'),
    put('kite-purple', 290, 180, 0.7, motion='fly'),
    put('kite-indigo', 660, 70, 0.7, motion='fly'),
    put('kite-orange', 1310, 170, 0.78, motion='fly'),
    put('kite-pink', 1560, -70, 0.8, motion='fly'),
    put('birds', 1020, 182, motion='drift'),
  ], 2100, right),

  skyline(right)::
    pieces.tiles('hills-far', 1920, -1920, right)
    + pieces.repeat([put('far-fort', 1150, 282)], 3840, right)
    + pieces.tiles('hills-near', 1920, -1920, right)
    + pieces.repeat([
      put('far-palace', 170, 440, 0.92),
      put('far-palace', 924, 452),
      put('far-temples', 1640, 450),
      put('far-towers', 2380, 460),
      put('far-temples', 3060, 430, 0.8, flip=true),
    ], 3700, right)
    + [pieces.band('haze', LEFT, right)],

  near(right):: pieces.repeat([
    put('leaves', 400, 1124),
    put('leaves', 730, 1130, 0.85, flip=true),
    put('pink-bush', 1010, 1084, 1.2),
    put('leaves', 1180, 1130, 0.9),
    put('leaves', 1580, 1134, flip=true),
  ], 1700, right),

  foreground(right):: pieces.tiles('hedge', 512, -512, right) + pieces.repeat([
    put('banana-plant', -20, 1156, 1, motion='sway'),
    put('marigolds', 300, 1074),
    put('marigolds', 640, 1092, 0.9, flip=true),
    put('marigolds', 960, 1210),
    put('marigolds', 1270, 1094, 0.85),
    put('marigolds', 1670, 1076, flip=true),
  ], 1980, right),
}
