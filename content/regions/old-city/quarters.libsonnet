// The old city from west to east, one quarter for every ten levels.
//   houses: behind the road   street: on it   lawn: flat, under the path   props: standing beside the path
local pieces = import 'regions/pieces.libsonnet';
local put = pieces.put;
local row = pieces.row;

local wall = pieces.tiles('garden-wall', 410, 0, 1640, 500);
local house(name, x, scale=1) = put(name, x, 500, scale);
local tree(name, x, scale=1) = put(name, x, 512, scale);
local palm(x, flip=false) = put('palm-tree', x, 500, 1.1, flip, motion='sway');
local lamps(x) = [put('bunting', x, 346)] + row('street-lamp', [x - 236, x + 236], 600, 1.12);
local kiteFlyer(x) = [put('boy-with-kite', x, 516), put('kite-pink', x + 92, 184, motion='tug')];
local rickshaw(x) = put('auto-rickshaw', x, 582, motion='drive');
local pond(x) = put('lotus-pond', x, 970);
local peacock(x, y) = put('dancing-peacock', x, y, motion='breathe');
local boat(x, y, scale=1) = put('boat', x, y, scale, motion='float');

// Eight cars hang from the rim and turn against the wheel, so that they stay upright.
local bigWheel(x) = [
  put('wheel', x, 264, motion='turn') {
    riders: [put('wheel-car', 170 * std.cos(i * 0.7854), 170 * std.sin(i * 0.7854), motion='turnBack') for i in std.range(0, 7)],
  },
  house('wheel-stand', x),
];

{
  approach: {
    course: 'valleys',
    houses: [house('tall-house-sand', 1330, 0.9), house('dome-house-mint', 1500)],
    props: [put('green-bush', 1480, 720)],
  },

  stretches: [
    {
      name: 'Old street',
      course: 'valleys',
      houses: [palm(640), palm(1640, flip=true)] + wall + [
        house('wide-house-sand', 70, 0.95),
        house('dome-house-blue', 232, 0.95),
        house('wide-house-rose', 440),
        house('tall-house-blue', 668, 0.9),
        house('wide-house-sand', 1150, 0.72),
        house('tall-house-rose', 1330, 0.9),
        house('dome-house-mint', 1240, 0.8),
        house('wide-house-mint', 1480),
      ],
      street: [tree('tree-pink', 212), put('woman-with-flowers', 1124, 516)] + kiteFlyer(802) + [rickshaw(962)] + lamps(978),
      lawn: [pond(944), put('rangoli-with-lamps', 500, 792)],
      props: [put('gold-bush', 40, 690), peacock(944, 912), put('resting-cow', 1440, 806), put('pigeons', 1570, 756), put('pink-bush', 170, 980)],
    },
    {
      name: 'Bazaar',
      course: 'hills',
      houses: wall + [
        house('dome-house-blue', 64, 0.95),
        house('tall-house-rose', 214),
        house('wide-house-sand', 400),
        house('tall-house-blue', 586),
        house('clock-tower', 810),
        house('wide-house-rose', 1030),
        house('tall-house-sand', 1214),
        house('wide-house-mint', 1400),
        house('dome-house-blue', 1574),
      ],
      street: [
        tree('tree-flame', 82, 1.12),
        put('cloth-stall', 400, 530),
        put('spice-stall', 610, 530),
        put('pottery-stall', 1010, 530),
        put('spice-stall', 1220, 530, flip=true),
        put('cloth-stall', 1440, 530, flip=true),
        put('woman-with-flowers', 742, 540),
      ] + row('bunting', [560, 1060], 270),
      props: [put('mango-cart', 800, 770), put('pots', 950, 720, 0.9), put('resting-cow', 330, 960, flip=true), put('pots', 1270, 940), put('pigeons', 1400, 960)],
    },
    {
      name: 'Palace of winds',
      course: 'valleys',
      houses: [palm(170), palm(900, flip=true)] + wall + [
        house('wide-house-rose', 110, 0.9),
        house('palace-of-winds', 520),
        house('dome-house-mint', 900, 0.9),
        house('tall-house-sand', 1130, 0.9),
        house('wide-house-rose', 1560),
      ],
      street: [put('woman-with-flowers', 250, 520, flip=true), rickshaw(900)] + row('street-lamp', [700, 1190], 600, 0.95),
      lawn: [put('rangoli-with-lamps', 944, 950, 1.2), put('rangoli-with-lamps', 1460, 780)],
      props: [put('camel', 500, 780), put('pink-bush', 330, 690), put('gold-bush', 170, 980)],
    },
    {
      name: 'Ghats',
      course: 'meadow',
      houses: [palm(150), palm(1330), palm(1460, flip=true)] + wall + [
        house('tall-house-blue', 80, 0.9),
        house('ghats', 720),
        boat(480, 484, 0.7),
        boat(930, 486, 0.8),
        house('dome-house-mint', 1400, 0.9),
      ],
      street: [tree('tree-pink', 1580)] + kiteFlyer(1270),
      lawn: [put('river', 720, 0)],
      props: [boat(716, 740), put('reeds-and-rocks', 520, 740), put('reeds-and-rocks', 900, 720, flip=true), put('green-bush', 390, 690), put('resting-cow', 1320, 960)],
    },
    {
      name: 'Fort',
      course: 'hills',
      houses: pieces.tiles('fort-wall', 410, 0, 1640, 500) + row('fort-tower', [20, 380, 1240, 1620], 500) + [house('fort-gate', 810)],
      street: row('street-lamp', [580, 1040], 600, 0.95) + [put('balloon-seller', 1390, 520)],
      lawn: [pond(1300)],
      props: [put('elephant', 830, 806, 0.92, motion='breathe'), put('gold-bush', 300, 940), put('pigeons', 420, 960)],
    },
    {
      name: 'Stepwell',
      course: 'valleys',
      houses: [palm(330), palm(1100, flip=true)] + wall + [
        house('wide-house-sand', 230),
        house('tall-house-sand', 700),
        house('dome-house-blue', 850, 0.9),
        house('tall-house-rose', 1200, 0.9),
      ],
      street: [tree('tree-flame', 500, 1.25), put('pottery-stall', 1010, 530), put('woman-with-flowers', 880, 530)],
      props: [put('stepwell', 516, 772, 0.9), put('camel', 950, 1000, 0.85, flip=true), put('pots', 170, 980), put('flower-bed', 1470, 776, 0.8)],
    },
    {
      name: 'Water gardens',
      course: 'meadow',
      houses: wall + row('garden-kiosk', [420, 1020], 500) + row('cypress', [250, 310, 560, 640, 800, 880, 1140, 1200], 504),
      street: [tree('tree-pink', 100, 1.1), tree('tree-pink', 1400, 1.2), put('woman-with-flowers', 720, 520)],
      lawn: [pond(1320)],
      props: [put('fountain', 690, 750), put('flower-bed', 440, 730, 0.85), put('flower-bed', 940, 730, 0.85), peacock(1320, 908)],
    },
    {
      name: 'Marble pavilion',
      course: 'hills',
      houses: [palm(140), palm(1480, flip=true)] + wall + [house('marble-pavilion', 810)] + row('cypress', [330, 410, 490, 1130, 1210, 1290], 504),
      street: [tree('tree-flame', 1600), rickshaw(1160)] + kiteFlyer(220),
      lawn: [put('lotus-pond', 810, 740), put('rangoli-with-lamps', 1290, 930)],
      props: [peacock(330, 960), put('pink-bush', 980, 680, 0.8), put('gold-bush', 640, 670, 0.8)],
    },
    {
      name: 'Fairground',
      course: 'meadow',
      houses: wall + [house('tent-red', 230), house('tent-blue', 480, 0.85)] + bigWheel(1000) + [house('tent-blue', 1330), house('tent-red', 1560, 0.85)],
      street: [put('balloon-seller', 1180, 524)] + lamps(360),
      props: [put('carousel', 700, 776), put('balloon-seller', 470, 770), put('mango-cart', 940, 760, 0.75), put('elephant', 1320, 1000, 0.7)],
    },
  ],

  departure: {
    course: 'valleys',
    houses: pieces.tiles('fort-wall', 410, 410, 1640, 500) + wall[:1] + row('fort-tower', [400, 1080], 500) + [house('fort-gate', 740)],
    street: [tree('tree-pink', 220)],
    lawn: [pond(944)],
    props: [put('gold-bush', 170, 980), put('pink-bush', 760, 680)],
  },

  // Strewn over every quarter's lawn, under whatever else is there.
  grass:
    [put('lawn-patch', at[0], at[1]) for at in [[120, 960], [520, 790], [960, 690], [1400, 770], [1300, 980]]]
    + [put('tuft', at[0], at[1]) for at in [[60, 700], [300, 1010], [600, 660], [800, 960], [1060, 880], [1150, 650], [1290, 790], [1560, 670]]]
    + [put('white-daisies', at[0], at[1]) for at in [[110, 990], [650, 760], [1130, 1020]]]
    + [put('pink-daisies', at[0], at[1]) for at in [[410, 650], [770, 1030], [1560, 990]]],
}
