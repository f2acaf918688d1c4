// What moves in a kitchen. Particle effects stand at their object's origin and wait to be played.
local anim = import 'lib/anim.libsonnet';
local order = import 'lib/kitchen/order.libsonnet';
local s = import 'lib/scene.libsonnet';

local fadeInAndOut(color, alpha) = [[0, color + '00'], [0.2, color + alpha], [0.6, color + alpha], [1, color + '00']];

{
  // Added to an object: one squash and stretch each time the component is enabled.
  squeeze:: self.squeezeAt(1),
  // The same for an object whose scale at rest is `size`.
  squeezeAt(size):: s.disabled('ItemAnimation', {
    speed: 3.2,
    xCurve: anim.eased([[0, 0.5], [0.22, 0.66], [0.52, 0.43], [0.78, 0.53], [1, 0.5]]),
    yCurve: anim.eased([[0, 0.5], [0.22, 0.34], [0.52, 0.6], [0.78, 0.47], [1, 0.5]]),
    [if size != 1 then 'startSize']: [size / 2, size / 2],
    [if size != 1 then 'endSize']: [size * 1.5, size * 1.5],
  }),

  // Added to an object with a tap area: bounces `target`, whose scale is `scale`, when a press ends.
  bounce(target, scale=1, swell=1.1):: s.with('ClickAnimation', {
    thisTransform: target,
    actualScale: scale,
    targetScale: scale * swell,
    animationCurve: anim.hop,
    speed: 6,
  }),

  // Added to a food's picture: floats in oil while the animator is enabled.
  bobbing:: anim.animator(
    [anim.clip('Bob', 0.7, anim.moveY('', anim.swing(0.7, 0, 0.04)) + anim.scaleX('', anim.swing(0.7, 1, 1.03)), loop=true)],
    { initial: 'Bob', enabled: false }
  ),

  // Added to something that hangs from its pivot.
  swaying(degrees, seconds):: anim.looping(seconds, anim.turn('', anim.swing(seconds, -degrees, degrees))),

  // Added to a particle effect: it plays for as long as its object is on.
  playing:: { components: [effect { playOnEnable: true } for effect in super.components] },

  // The ring of flames under the shared pan, at the pan's origin.
  flames::
    local tongues = [[-0.5, -0.76, 28, 0.85], [0.5, -0.76, -28, 0.85], [-0.28, -0.85, 12, 0.75], [0.28, -0.85, -12, 0.75], [0, -0.88, 0, 0.65]];
    local heights = [1.2, 0.8, 1.05, 0.75, 1.15];
    local flicker(index) = anim.eased([[step * 0.14, heights[(step + 2 * index) % 5]] for step in std.range(0, 5)]);
    s.object('Flames', std.mapWithIndex(
      function(index, at) s.sprite('Flame ' + index, 'kitchen/burner-flame', order.detail) + s.at(at[0], at[1]) + s.turned(at[2]) + s.scaled(at[3]),
      tongues
    ))
    + anim.looping(0.7, std.flattenArrays([anim.scaleY('Flame ' + index, flicker(index)) for index in std.range(0, 4)])),

  // 'green' or 'red'; switched off.
  lamp(name, color):: s.sprite(name, 'kitchen/lamp-' + color, order.detail) + s.off,

  oilBubbles(name, area=[1.25, 0.55], fields={}):: s.particles(name, {
    sprites: ['kitchen/frying-bubble'],
    // Just under the dials, whose atlas they share.
    sortingOrder: order.steam + 1,
    emissionRate: 22,
    area: area,
    lifetime: [0.3, 0.55],
    speed: [0.1, 0.9],
    direction: [70, 110],
    gravity: [0, -1.6],
    size: [0.08, 0.17],
    sizeOverLife: [[0, 0.3], [0.6, 1], [1, 0.6]],
  } + fields),

  steam(name, width=1):: s.particles(name, {
    sprites: ['fx/steam'],
    sortingOrder: order.steam,
    emissionRate: 3.5,
    area: [width, 0.15],
    lifetime: [1, 1.4],
    speed: [0.5, 0.75],
    direction: [82, 98],
    size: [0.3, 0.45],
    sizeOverLife: [[0, 0.6], [1, 1.3]],
    colorOverLife: fadeInAndOut('#FFFFFF', 'B0'),
  }),

  blackSmoke(name):: s.particles(name, {
    sprites: ['fx/puff'],
    colors: ['#433A46', '#554B57', '#322A34'],
    sortingOrder: order.steam,
    emissionRate: 7,
    burst: 3,
    area: [0.6, 0.15],
    lifetime: [1.1, 1.5],
    speed: [0.8, 1.15],
    direction: [78, 102],
    size: [0.55, 0.8],
    rotation: [0, 360],
    spin: [-50, 50],
    sizeOverLife: [[0, 0.5], [1, 1.35]],
    // Solid from the start, since a burn may stop the clock in that very frame.
    colorOverLife: [[0.65, '#FFFFFFF0'], [1, '#FFFFFF00']],
  }),

  // Rises from the top of a drink; it lies inside the dish.
  fizz(name):: s.particles(name, {
    sprites: ['fx/bubble'],
    sortingOrder: order.topping,
    emissionRate: 4,
    burst: 6,
    area: [0.55, 0.1],
    lifetime: [0.5, 0.9],
    speed: [0.25, 0.55],
    direction: [75, 105],
    size: [0.07, 0.14],
    colorOverLife: fadeInAndOut('#FFF4DC', 'FF'),
  }),

  // Drops that leap from a pouring stream for as long as the object is on.
  splash(name, color):: s.particles(name, {
    sprites: ['fx/disc'],
    color: color,
    sortingOrder: order.steam,
    playOnEnable: true,
    emissionRate: 14,
    lifetime: [0.25, 0.4],
    speed: [0.7, 1.2],
    direction: [55, 125],
    gravity: [0, -5],
    size: [0.04, 0.08],
  }),
}
