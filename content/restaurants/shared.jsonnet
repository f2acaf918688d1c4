// The templates that every kitchen uses.
local order = import 'lib/kitchen/order.libsonnet';
local s = import 'lib/scene.libsonnet';

{
  'Restaurants/Timer':
    s.object('Timer', [
      s.worldCanvas('Face', order.dial, [
        s.image('Case', 'kitchen/dial-cooking'),
        s.image('Fill', 'kitchen/dial-cooking-fill', fields={ fillMethod: 'RADIAL' }),
        s.image('Symbol', 'kitchen/dial-cooking-front'),
      ]),
    ])
    + s.with('CookTimer', {
      timerBG: 'Case',
      fillImage: 'Fill',
      statusImage: 'Symbol',
      cookingBGSprite: 'kitchen/dial-cooking',
      cookingFillerSprite: 'kitchen/dial-cooking-fill',
      cookingFrontSprite: 'kitchen/dial-cooking-front',
      burningBGSprite: 'kitchen/dial-burning',
      burningFillerSprite: 'kitchen/dial-burning-fill',
      burningFrontSprite: 'kitchen/dial-burning-front',
    }),

  'FX/Particle System - Unlock Effect': s.particles('Unlock Effect', {
    sprites: ['fx/sparkle', 'fx/star'],
    colors: ['#FFF4DC', '#FFD75E', '#F6A21E'],
    sortingOrder: order.sparkle,
    loop: false,
    duration: 1.8,
    emissionRate: 22,
    burst: 10,
    area: [0.7, 0.6],
    lifetime: [0.6, 1],
    speed: [0.5, 1.3],
    drag: 1.5,
    size: [0.14, 0.3],
    spin: [-120, 120],
    sizeOverLife: [[0, 0], [0.25, 1], [1, 0]],
  }),
}
