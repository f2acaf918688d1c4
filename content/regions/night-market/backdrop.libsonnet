// The layers behind and in front of the market lane, at night. Each is given the x up to which it can come into view.
local pieces = import 'regions/pieces.libsonnet';
local put = pieces.put;
local LEFT = -400;

// The fair's wheel turns on its stand, and its eight cars turn against it, so that they hang level.
local farWheel(x, y, scale) = [
  put('far-wheel-stand', x, y, scale),
  put('far-wheel', x, y - 176 * scale, scale, motion='turn') {
    local cars = ['far-car-gold', 'far-car-teal', 'far-car-gold', 'far-car-pink'],
    riders: [put(cars[i % 4], 140 * std.cos(i * 0.7854), 140 * std.sin(i * 0.7854), motion='turnBack') for i in std.range(0, 7)],
  },
];

{
  sky(right):: [pieces.band('sky', LEFT, right)]
    + pieces.tiles('stars', 960, -960, right)
    + [put('moon', 1400, 120)]
    + pieces.repeat([
      put('twinkle', 130, 40, 0.9, motion='twinkle'),
      put('twinkle', 470, -110, 0.7, motion='twinkle'),
      put('twinkle', 820, 180, 0.8, motion='twinkle'),
      put('twinkle', 1180, -40, motion='twinkle'),
      put('twinkle', 1700, 60, 0.75, motion='twinkle'),
      put('twinkle', 2020, -130, 0.85, motion='twinkle'),
      put('night-cloud', 300, 210, 1.1, motion='drift'),
      put('night-cloud', 980, 90, 0.8, flip=true, motion='drift'),
      put('night-cloud', 1620, 240, 0.95, motion='drift'),
      put('sky-lantern', 560, 150, 0.8, motion='float'),
      put('sky-lantern', 640, 40, 0.55, motion='float'),
      put('sky-lantern', 1880, 120, 0.7, motion='float'),
    ], 2200, right),

  skyline(right)::
    pieces.tiles('city-far', 1920, -1920, right)
    + pieces.repeat(farWheel(420, 470, 0.9) + [
      put('far-clock', 1180, 476, 0.85),
      put('far-mosque', 1820, 476, 0.9),
      put('far-clock', 2700, 470, 0.7),
      put('far-mosque', 3300, 480, 0.75, flip=true),
    ], 3800, right)
    + [pieces.band('haze', LEFT, right)],

  near(right):: pieces.repeat([
    put('lit-bush', 380, 1096, 1.8),
    put('jasmine-bush', 760, 1104, 1.5, flip=true),
    put('lit-bush', 1030, 1110, 1.4),
    put('lit-bush', 1260, 1100, 1.6, flip=true),
    put('jasmine-bush', 1600, 1096, 1.8),
  ], 1700, right),

  foreground(right):: pieces.tiles('hedge', 512, -512, right) + pieces.repeat([
    put('lantern-pole', -20, 1240, 0.5, motion='sway'),
    put('lantern-pole', 990, 1250, 0.45, flip=true, motion='sway'),
  ], 1980, right),
}
