// The template of one visit: the order bubble with its patience bar and like. Its origin is that of its seat.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

local BUBBLE_ORDER = 600;
local PICTURE_ORDER = 610;
local TREAT_ORDER = 650;
local FLIGHT_ORDER = 700;

// In pixels from the tip of the tail, about which the bubble pops in.
local LEFT = 24;
local TOP = 136;
local WIDTH = 168;
local layouts = {
  single: { height: 180, dishes: [90] },
  double: { height: 236, dishes: [66, 168] },
  tripple: { height: 330, dishes: [64, 164, 264] },
};
local placeNames(layout) = [layout + ' ' + index for index in std.range(0, std.length(layouts[layout].dishes) - 1)];
local places(layout) = std.mapWithIndex(
  function(index, depth) s.object(placeNames(layout)[index]) + s.at((LEFT + 71) / 100, (TOP - depth) / 100),
  layouts[layout].dishes,
);
local slots = ['Slot 0', 'Slot 1', 'Slot 2'];

local treat(name, icon) = s.image(name, 'kit/small-' + icon) + s.layered(TREAT_ORDER) + s.off;

local patience =
  s.object('Patience', [
    s.sprite('Alert', 'figures/patience-alert', BUBBLE_ORDER, { color: '#FF302000' })
    + s.anchored(0.5, 0) + s.at(0, 26) + s.scaled(100)
    + s.disabled('ColorLerpWithCurveSprite', {
      colors: [[0, '#FF302000'], [1, '#FF3020']],
      animationCurve: anim.pulse,
      speed: 2,
      useLoop: true,
    }),
    s.image('Bar Frame', 'figures/patience-frame') + s.stretched(-2),
    s.image('Bar', 'figures/patience-bar', fields={ fillMethod: 'VERTICAL' }) + s.stretched(3),
    s.object('Empty End') + s.anchored(0.5, 0),
    s.object('Full End') + s.anchored(0.5, 1),
    treat('Bar Modak', 'cone'),
    treat('Bar Lollipop', 'lollipop'),
  ])
  + { anchorMin: [1, 0], anchorMax: [1, 1], size: [20, -36] } + s.at(-22, 0)
  + s.with('LollipopAndModakSliderEffect', {
    fillImage: './Bar',
    point1: './Empty End',
    point2: './Full End',
    modak: './Bar Modak',
    lollipop: './Bar Lollipop',
  });

// When it is lost the like swells, wobbles and bursts.
local like = s.object('Like Place', [
  s.image('Like', 'figures/like-badge') + s.children([s.image('Thumb', 'kit/small-like', [58, 58]) + s.at(0, 2)])
  + s.disabled('AnimateScaleWithCurve', { startSize: 1, endSize: 1.5, animationCurve: anim.easeIn, speed: 1.9 })
  + s.disabled('RotateWithCurve', {
    startRotation: -18,
    endRotation: 18,
    animationCurve: [[0, 0.5], [0.15, 1], [0.35, 0], [0.55, 1], [0.75, 0], [1, 0.5]],
    speed: 2,
    useLoop: false,
  }),
  s.particles('Like Blast', {
    sprites: ['fx/gold-star'],
    loop: false,
    duration: 0.1,
    burst: 10,
    lifetime: [0.4, 0.7],
    speed: [160, 320],
    gravity: [0, -700],
    size: [20, 32],
    spin: [-200, 200],
    sizeOverLife: [[0, 1], [0.6, 1], [1, 0]],
    sortingOrder: FLIGHT_ORDER,
  }),
]) + s.anchored(0.5, 1) + s.at(0, 40);

local frame =
  s.object('Frame', [s.image('Outline', 'figures/bubble') + s.stretched() + s.sized(48, 30) + s.at(-8, -5), patience, like])
  + s.at(LEFT, TOP) + s.sized(WIDTH, layouts.single.height) + { pivot: [0, 1] };

local bubble =
  s.object('Bubble', [s.worldCanvas('Face', BUBBLE_ORDER, [frame])]
                     + [s.object(slot) for slot in slots]
                     + [s.object('Layouts', std.flatMap(places, std.objectFields(layouts)))])
  + s.at(0.98, 2)
  + s.with('OrderView', {
    orderViewPositions: slots,
    singleItem: placeNames('single'),
    doubleItem: placeNames('double'),
    trippleItem: placeNames('tripple'),
    frame: 'Frame',
    frameHeights: [layouts.single.height, layouts.double.height, layouts.tripple.height],
    pictureSortingOrder: PICTURE_ORDER,
  });

s.object('Customer', [bubble]) + s.with('Customer', {
  orderView: 'Bubble',
  checkMark: '@Customers/Check Mark',
  likeImage: 'Like',
  likeBlastScaleAniamation: 'Like',
  likeBlastRotation: 'Like',
  likeBlastEffect: 'Like Blast',
  timerHolderImage: 'Bar Frame',
  timerImage: 'Bar',
  redAlertGlowEffect: 'Alert',
  lollipopAndModakSliderEffect: 'Patience',
  green: '#86DC3C',
  yellow: '#FFCC33',
  red: '#FF5340',
  popUpInAnimationSpeed: 0.35,
  curveObjectXScale: [[0, 0, 3], [0.5, 1.12], [0.78, 0.96], [1, 1, 0]],
  curveObjectYScale: [[0, 0, 1], [0.65, 1.12], [1, 1, 0]],
  serveAnimationCurve: anim.easeOut,
  flightSortingOrder: FLIGHT_ORDER,
  popUpFoodOutAnimation: [[0, 0, -2], [0.3, -0.25, 0], [1, 1, 3]],
})
