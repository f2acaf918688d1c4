// The night market from its gate to its far square, one quarter for every ten levels.
//   houses: behind the lane   street: on it   lawn: flat, under the path   props: standing beside the path
local pieces = import 'regions/pieces.libsonnet';
local put = pieces.put;
local row = pieces.row;

local house(name, x, scale=1) = put(name, x, 500, scale);
local stall(kind, x, flip=false) = put('stall-' + kind, x, 584, 1, flip);
local cart(x, flip=false) = put('food-cart', x, 592, 1, flip);
local lamps(x) = [put('light-swag', x, 318)] + row('lamp-post', [x - 240, x + 240], 604);
local lanterns(x) = put('lantern-swag', x, 300);
local cat(x, y, flip=false) = put('cat', x, y, 1, flip, motion='breathe');
local fountain(x, y) = put('fountain', x, y);

{
  approach: {
    course: 'valleys',
    houses: [house('roof-house-teal', 1300, 0.9), house('roof-tower', 1480), house('roof-house-rose', 1600)],
    props: [put('lit-bush', 1480, 720)],
  },

  stretches: [
    {
      name: 'Market gate',
      course: 'valleys',
      houses: [
        house('roof-house-indigo', 90, 0.95),
        house('roof-tower', 280, 0.95),
        house('roof-house-rose', 470),
        house('roof-house-teal', 740, 0.9),
        house('roof-tower', 1000, 0.85),
        house('roof-house-indigo', 1180, 0.9),
        house('roof-house-rose', 1420),
        house('roof-tower', 1600, 0.9),
      ],
      street: [cart(860), stall('kulfi', 1020, true)] + lamps(840) + [lanterns(1440)],
      props: [put('lit-bush', 40, 690), put('diya-rangoli', 930, 960), put('lantern-bench', 1440, 812), cat(1570, 760), put('jasmine-bush', 170, 990)],
    },
    {
      name: 'Bangle lane',
      course: 'hills',
      houses: [
        house('roof-house-rose', 70, 0.95),
        house('roof-house-teal', 290),
        house('roof-tower', 500),
        house('roof-house-indigo', 680),
        house('roof-house-rose', 940),
        house('roof-tower', 1130, 0.9),
        house('roof-house-teal', 1320),
        house('roof-house-indigo', 1560, 0.95),
      ],
      street: [
        stall('bangles', 380),
        stall('chaat', 620, true),
        cart(1040),
        stall('bangles', 1260, true),
      ] + row('lantern-swag', [500, 1150], 300),
      props: [put('potted-palm', 800, 770), put('diya-rangoli', 960, 720, 0.9), put('jasmine-bush', 330, 960), put('lit-bush', 1280, 950), put('tuft', 1420, 980, 1.4)],
    },
    {
      name: 'Chaat corner',
      course: 'valleys',
      houses: [
        house('roof-house-teal', 100, 0.9),
        house('roof-tower', 330),
        house('roof-house-indigo', 560, 1.05),
        house('roof-house-rose', 860, 0.9),
        house('roof-tower', 1080, 0.9),
        house('roof-house-teal', 1560),
      ],
      street: [stall('chaat', 300, true), cart(900)] + row('lamp-post', [720, 1220], 604, 0.95) + [lanterns(970)],
      props: [put('jasmine-bush', 520, 770), put('lit-bush', 330, 690), put('diya-rangoli', 930, 960), put('tuft', 170, 990, 1.4)],
    },
    {
      name: 'Fountain square',
      course: 'meadow',
      houses: [
        house('roof-house-indigo', 80, 0.9),
        house('roof-tower', 300),
        house('roof-house-rose', 520),
        house('roof-house-teal', 960, 0.9),
        house('roof-tower', 1200, 0.9),
        house('roof-house-indigo', 1420),
      ],
      street: [put('lantern-bench', 1040, 604, 0.9), stall('kulfi', 1560)] + lamps(700),
      props: [fountain(716, 760), put('potted-palm', 520, 760), put('potted-palm', 900, 750, 0.9), cat(390, 720), put('lit-bush', 1330, 970)],
    },
    {
      name: 'Lantern street',
      course: 'hills',
      houses: [
        house('roof-tower', 60),
        house('roof-house-rose', 240),
        house('roof-house-teal', 560, 0.9),
        house('roof-house-indigo', 1040),
        house('roof-tower', 1320),
        house('roof-house-rose', 1540, 0.9),
      ],
      street: [cart(420), stall('chaat', 820), stall('bangles', 1180, true)] + row('lantern-swag', [420, 960, 1460], 300),
      props: [put('diya-rangoli', 810, 790, 1.1), put('lit-bush', 330, 960), put('lantern-bench', 1300, 960), cat(460, 1000)],
    },
    {
      name: 'Sweet row',
      course: 'valleys',
      houses: [
        house('roof-house-rose', 120),
        house('roof-house-indigo', 380, 0.95),
        house('roof-tower', 600),
        house('roof-house-teal', 820, 0.9),
        house('roof-house-rose', 1180, 0.9),
        house('roof-tower', 1400),
      ],
      street: [stall('kulfi', 420), cart(1000, true), stall('chaat', 1250, true)] + [lanterns(700)],
      props: [put('lit-bush', 480, 760), put('jasmine-bush', 860, 740), put('diya-rangoli', 930, 960), put('tuft', 1020, 770, 1.4)],
    },
    {
      name: 'Music square',
      course: 'meadow',
      houses: [
        house('roof-house-teal', 200),
        house('roof-tower', 420),
        house('roof-house-indigo', 690),
        house('roof-house-rose', 1220, 0.9),
        house('roof-tower', 1480),
      ],
      street: [put('lantern-bench', 500, 600, 1.1), stall('bangles', 1000)] + lamps(1220),
      props: [fountain(720, 780), put('potted-palm', 520, 772), put('lit-bush', 950, 1000, 0.9), cat(170, 980), put('jasmine-bush', 1470, 1000, 0.8)],
    },
    {
      name: 'Clock lane',
      course: 'hills',
      houses: [
        house('roof-house-rose', 140),
        house('roof-house-indigo', 330, 0.9),
        house('roof-tower', 810, 1.1),
        house('roof-house-teal', 1250, 0.9),
        house('roof-tower', 1480),
      ],
      street: [cart(1020, true), stall('kulfi', 220)] + lamps(560),
      props: [put('diya-rangoli', 810, 790), put('lit-bush', 1180, 780, 0.8), cat(330, 960), put('jasmine-bush', 980, 680, 0.8)],
    },
    {
      name: 'Far square',
      course: 'meadow',
      houses: [
        house('roof-house-indigo', 230),
        house('roof-tower', 420),
        house('roof-house-rose', 1000),
        house('roof-tower', 1200),
        house('roof-house-teal', 1420),
      ],
      street: [cart(1180), stall('chaat', 470)] + [lanterns(760)],
      props: [fountain(700, 776), put('lantern-bench', 470, 770), put('potted-palm', 940, 760, 0.75), cat(1320, 1000)],
    },
  ],

  departure: {
    course: 'valleys',
    houses: [house('roof-house-teal', 80), house('roof-tower', 300), house('roof-house-rose', 720), house('roof-house-indigo', 1000)],
    street: [cart(900)],
    props: [put('lit-bush', 170, 990), put('jasmine-bush', 760, 690)],
  },

  // Strewn over every quarter's square, under whatever else is there.
  grass:
    [put('lawn-patch', at[0], at[1]) for at in [[120, 960], [520, 790], [960, 690], [1400, 770], [1300, 980]]]
    + [put('tuft', at[0], at[1], 0.9) for at in [[60, 700], [300, 1010], [600, 660], [800, 960], [1060, 880], [1150, 650], [1290, 790], [1560, 670]]],
}
