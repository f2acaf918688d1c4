// Particle effects for the interface, in reference pixels and real time. Each gives one object; `fields` are those of
// the engine's ParticleEffect. A burst plays whenever its object is switched on, unless `playOnEnable` is false.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

local FESTIVE = ['#F6A21E', '#F2711C', '#D6336C', '#35C6BE', '#9ADB45', '#BC82F5', '#FFF4DC'];
local GOLDEN = ['#FFFFFF', '#FFF0A0', '#FFD45A'];
local FADE_OUT = [[0, '#FFFFFF'], [0.75, '#FFFFFF'], [1, '#FFFFFF00']];

local effect(name, fields) = s.particles(name, { realTime: true, playOnEnable: true } + fields);
local burst(name, count, fields) = effect(name, { loop: false, duration: 0.1, burst: count, maxParticles: count } + fields);

{
  // Sparkles that fly out to about `radius` and shrink away.
  sparkleBurst(name='Sparkle Burst', radius=220, fields={}):: burst(name, 22, {
    sprites: ['fx/sparkle', 'fx/sparkle', 'fx/star'],
    colors: GOLDEN,
    lifetime: [0.5, 0.9],
    speed: [radius * 1.6, radius * 3.4],
    drag: 3,
    size: [34, 64],
    spin: [-180, 180],
    sizeOverLife: [[0, 0.4], [0.2, 1], [1, 0]],
  } + fields),

  // Sparkles that keep twinkling inside an ellipse.
  twinkle(name='Twinkle', area=[300, 300], fields={}):: effect(name, {
    sprites: ['fx/sparkle'],
    colors: GOLDEN,
    emissionRate: 6,
    area: area,
    lifetime: [0.7, 1.2],
    size: [32, 60],
    spin: [-60, 60],
    sizeOverLife: anim.pulse,
  } + fields),

  // Paper and petals thrown upwards.
  confetti(name='Confetti', fields={}):: burst(name, 80, {
    sprites: ['fx/confetti', 'fx/confetti', 'fx/petal'],
    colors: FESTIVE,
    area: [200, 40],
    lifetime: [1.6, 2.6],
    direction: [25, 155],
    speed: [700, 1900],
    gravity: [0, -900],
    drag: 2,
    size: [20, 34],
    rotation: [0, 360],
    spin: [-400, 400],
    colorOverLife: FADE_OUT,
  } + fields),

  // Petals that keep drifting down from a line of that width.
  petals(name='Petals', width=2400, fields={}):: effect(name, {
    sprites: ['fx/petal'],
    colors: ['#F6A21E', '#FFC94A', '#F2711C', '#F7679A'],
    emissionRate: 5,
    area: [width, 10],
    lifetime: [6, 9],
    direction: [245, 285],
    speed: [90, 170],
    size: [18, 30],
    rotation: [0, 360],
    spin: [-120, 120],
    colorOverLife: FADE_OUT,
  } + fields),

  // A spray of 'fx/coin', 'fx/gem', 'fx/heart' or 'fx/gold-star' that falls back.
  fountain(name, sprite, fields={}):: burst(name, 26, {
    sprites: [sprite],
    lifetime: [0.9, 1.3],
    direction: [50, 130],
    speed: [700, 1300],
    gravity: [0, -2400],
    size: [48, 72],
    spin: [-240, 240],
    colorOverLife: FADE_OUT,
  } + fields),

  // A soft light that breathes.
  glow(name='Glow', size=400, tint='#FFE9A0')::
    s.image(name, 'fx/glow', [size, size], { color: tint })
    + anim.looping(2, anim.scale('', anim.swing(2, 0.92, 1.08)), realTime=true),

  // A glow, turning rays and twinkles, to stand behind a prize.
  halo(name='Halo', size=600):: s.object(name, [
    s.image('Rays', 'fx/rays', [size, size], { color: '#FFD45AC0' })
    + anim.looping(18, anim.turn('', [[0, 0, -20], [18, -360, -20]]), realTime=true),
    $.glow('Glow', size * 0.8),
    $.twinkle('Twinkle', [size * 0.7, size * 0.7]),
  ]),
}
