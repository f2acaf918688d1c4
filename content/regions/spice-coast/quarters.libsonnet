// The spice coast from north to south, one quarter for every ten levels.
//   houses: behind the road   street: on it   lawn: flat, under the path   props: standing beside the path
local pieces = import 'regions/pieces.libsonnet';
local put = pieces.put;
local row = pieces.row;

local house(name, x, scale=1) = put(name, x, 500, scale);
local palm(x, flip=false, scale=1.1) = put('coconut-palm', x, 504, scale, flip, motion='sway');
local lanterns(x) = [put('shell-bunting', x, 330)] + row('lantern-post', [x - 240, x + 240], 604, 1.05);
local seller(x, flip=false) = put('fish-seller', x, 560, 1, flip);
local lagoon(x) = put('lagoon', x, 0);
local heron(x, y) = put('heron', x, y, motion='breathe');
local crab(x, y, flip=false) = put('crab', x, y, 1, flip, motion='scuttle');
local boat(x, y, scale=1, flip=false) = put('rowing-boat', x, y, scale, flip);

{
  approach: {
    course: 'valleys',
    houses: [house('coast-house-sand', 1300, 0.9), palm(1480), house('tall-house-blue', 1560)],
    props: [put('jasmine-bush', 1480, 720)],
  },

  stretches: [
    {
      name: 'Harbour road',
      course: 'valleys',
      houses: [palm(660), palm(1620, flip=true)] + [
        house('coast-house-coral', 90, 0.95),
        house('tall-house-rose', 300, 0.95),
        house('coast-house-teal', 520),
        house('tall-house-blue', 760, 0.9),
        house('coast-house-sand', 1150, 0.75),
        house('tall-house-rose', 1320, 0.9),
        house('coast-house-teal', 1500),
      ],
      street: [put('coconut-cart', 860, 590), seller(1010)] + lanterns(820),
      props: [put('hibiscus-bush', 40, 690), heron(930, 930), put('fishing-baskets', 1440, 812), crab(1570, 760), put('jasmine-bush', 170, 990)],
    },
    {
      name: 'Spice market',
      course: 'hills',
      houses: [
        house('coast-house-sand', 70, 0.95),
        house('tall-house-blue', 240),
        house('coast-house-coral', 440),
        house('tall-house-rose', 650),
        house('white-church', 860),
        house('coast-house-teal', 1070),
        house('tall-house-blue', 1260),
        house('coast-house-sand', 1450),
      ],
      street: [
        palm(1610, flip=true),
        put('spice-stall-coast', 380, 580),
        put('spice-stall-coast', 600, 580, flip=true),
        put('coconut-cart', 1040, 590),
        put('spice-stall-coast', 1250, 580),
        seller(760, true),
      ] + row('shell-bunting', [520, 1180], 300),
      props: [put('fishing-baskets', 800, 770), put('net-pile', 960, 720, 0.9), crab(330, 960, true), put('hibiscus-bush', 1280, 950), put('beach-grass', 1420, 980)],
    },
    {
      name: 'Church square',
      course: 'valleys',
      houses: [palm(180), palm(980, flip=true)] + [
        house('coast-house-teal', 100, 0.9),
        house('white-church', 560, 1.15),
        house('tall-house-rose', 860, 0.9),
        house('coast-house-coral', 1120, 0.9),
        house('coast-house-sand', 1560),
      ],
      street: [seller(300, true), put('coconut-cart', 900, 590)] + row('lantern-post', [720, 1220], 604, 0.95),
      props: [put('jasmine-bush', 520, 770), put('hibiscus-bush', 330, 690), heron(930, 960), put('beach-grass', 170, 990)],
    },
    {
      name: 'Backwater',
      course: 'meadow',
      houses: [palm(150), palm(1330), palm(1460, flip=true)] + [
        house('tall-house-blue', 80, 0.9),
        house('thatch-shack', 470),
        house('thatch-shack', 960, 0.9),
        house('coast-house-teal', 1200, 0.9),
      ],
      street: [put('beached-boat', 1040, 604, 0.8), seller(1560)],
      lawn: [lagoon(720)],
      props: [boat(716, 760), put('lagoon-lilies', 540, 760), put('lagoon-lilies', 900, 740, 0.9, true), heron(390, 720), put('net-pile', 1330, 970)],
    },
    {
      name: 'Fishing beach',
      course: 'hills',
      houses: [palm(40), palm(1580, flip=true)] + [
        house('thatch-shack', 230),
        house('thatch-shack', 560, 0.9),
        house('coast-house-coral', 1040),
        house('thatch-shack', 1320),
      ],
      street: [put('net-rack', 420, 600), put('beached-boat', 820, 604), put('drying-fish', 1180, 600)],
      props: [boat(810, 790, 1.1), put('net-pile', 330, 960), put('fishing-baskets', 1300, 960), crab(460, 1000)],
    },
    {
      name: 'Coconut grove',
      course: 'meadow',
      houses: row('coconut-palm', [120, 300, 520, 700, 960, 1180, 1400, 1590], 504, 1.1) + [house('thatch-shack', 820, 0.9)],
      street: [put('coconut-cart', 420, 590), put('coconut-cart', 1250, 590, 0.9), seller(620, true)],
      props: [put('hibiscus-bush', 480, 760), put('jasmine-bush', 860, 740), heron(1300, 940), put('beach-grass', 1020, 770)],
    },
    {
      name: 'Net racks',
      course: 'valleys',
      houses: [palm(320), palm(1100, flip=true)] + [
        house('coast-house-sand', 200),
        house('tall-house-rose', 690),
        house('coast-house-teal', 860, 0.9),
        house('tall-house-blue', 1220, 0.9),
      ],
      street: [put('net-rack', 500, 600, 1.1), put('drying-fish', 1000, 600), seller(880)],
      props: [put('net-pile', 520, 772), put('fishing-baskets', 950, 1000, 0.9), crab(170, 980), put('hibiscus-bush', 1470, 1000, 0.8)],
    },
    {
      name: 'Lighthouse point',
      course: 'hills',
      houses: [palm(140), palm(1480, flip=true)] + [
        house('coast-house-coral', 330, 0.9),
        house('white-church', 810),
        house('coast-house-sand', 1250, 0.9),
      ],
      street: [put('beached-boat', 1020, 604, 0.9), seller(220)] + lanterns(560),
      lawn: [lagoon(1320)],
      props: [boat(810, 790), put('lagoon-lilies', 1180, 780, 0.8), heron(330, 960), put('jasmine-bush', 980, 680, 0.8)],
    },
    {
      name: 'Sunset beach',
      course: 'meadow',
      houses: [house('thatch-shack', 230), palm(420)] + [house('thatch-shack', 1000)] + [palm(1200, flip=true), house('coast-house-teal', 1420)],
      street: [put('coconut-cart', 1180, 590), seller(470)] + lanterns(700),
      props: [boat(700, 776, 1.1), put('fishing-baskets', 470, 770), put('net-pile', 940, 760, 0.75), crab(1320, 1000)],
    },
    {
      name: 'Temple tank',
      course: 'hills',
      houses: [palm(100), palm(1620, flip=true)] + [
        house('tall-house-blue', 260),
        house('coast-house-coral', 500),
        house('tall-house-rose', 1180),
        house('coast-house-sand', 1420),
      ],
      street: [put('spice-stall-coast', 1100, 580), seller(1260, true)] + row('lantern-post', [560, 1400], 604),
      lawn: [lagoon(810)],
      props: [put('lagoon-lilies', 820, 780), heron(980, 760), put('hibiscus-bush', 300, 940), crab(420, 960)],
    },
  ],

  departure: {
    course: 'valleys',
    houses: [palm(80), house('coast-house-teal', 300), house('thatch-shack', 720), palm(1000, flip=true)],
    street: [put('beached-boat', 900, 604)],
    props: [put('hibiscus-bush', 170, 990), put('jasmine-bush', 760, 690)],
  },

  // Strewn over every quarter's meadow, under whatever else is there.
  grass:
    [put('lawn-patch', at[0], at[1]) for at in [[120, 960], [520, 790], [960, 690], [1400, 770], [1300, 980]]]
    + [put('beach-grass', at[0], at[1], 0.6) for at in [[60, 700], [300, 1010], [600, 660], [800, 960], [1060, 880], [1150, 650], [1290, 790], [1560, 670]]],
}
