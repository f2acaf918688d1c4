// The customers' side of the counter, which is the same in every restaurant.
local people = import 'figures/people.libsonnet';
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

local EFFECT_ORDER = 820;
local SEAT_XS = [-6.3, -2.1, 2.1, 6.3];
// Out of sight on the widest screen.
local ENTRANCE_X = 13.8;
local PRAISE = ['yummy', 'wah', 'tasty', 'superb', 'shabash'];

local seatNames = ['Seat ' + index for index in std.range(0, std.length(SEAT_XS) - 1)];

// Its rectangle holds the figure and the bubble, for a tutorial to highlight.
local seat(index, x) =
  s.object(seatNames[index], [s.object('Tip Place') + s.at(0, 0.95)])
  + s.at(x, 0) + s.sized(4.4, 4.3) + { pivot: [0.32, 0.1] }
  + s.with('CustomerHolder', { index: index, characterPos: '.' });

local praise(word) =
  s.image(word, 'figures/feedback-' + word) + s.off
  + s.with('MoveAndLerpColorWithCurve', {
    colors: [[0, '#FFFFFF'], [0.8, '#FFFFFF'], [1, '#FFFFFF00']],
    animationCurve: anim.linear,
    speed: 0.75,
  })
  + anim.animator([anim.clip('Pop', 0.35, anim.scale('', [[0, 0, 8], [0.2, 1.15], [0.35, 1]]))], { initial: 'Pop' });

local modakGraffiti = s.particles('Modak Graffiti', {
  sprites: ['fx/petal', 'fx/petal', 'fx/sparkle'],
  colors: ['#F6A21E', '#FFC94A', '#F7679A', '#FFF4DC'],
  loop: false,
  duration: 1,
  emissionRate: 90,
  area: [17, 1],
  lifetime: [1, 1.6],
  direction: [240, 300],
  speed: [1.5, 3],
  size: [0.2, 0.36],
  rotation: [0, 360],
  spin: [-240, 240],
  sizeOverLife: [[0, 0], [0.15, 1], [0.8, 1], [1, 0]],
  sortingOrder: EFFECT_ORDER,
}) + s.at(0.7, 4);

[
  s.object('Customers', std.mapWithIndex(seat, SEAT_XS) + [
    s.object('Left Entrance') + s.at(-ENTRANCE_X, 0),
    s.object('Right Entrance') + s.at(ENTRANCE_X, 0),
    s.worldCanvas('Praise', EFFECT_ORDER, std.map(praise, PRAISE)) + s.with('CustomerFeedback', { feedbackImages: PRAISE }),
    modakGraffiti,
  ])
  + s.with('OrderManager')
  + s.with('CustomerCharacterCallHandler', { customerCharacters: ['@Figures/' + person.name for person in people] })
  + s.with('CustomersManager', {
    customerTemplate: '@Customers/Customer',
    emptyCustomerHolders: seatNames,
    customerGenerationPoints: ['Left Entrance', 'Right Entrance'],
    customerCharacterCallHandler: '.',
    modakGraffiti: 'Modak Graffiti',
  })
  + s.with('TipManager', { tipTemplate: '@Customers/Tip', tipPositions: [name + '/Tip Place' for name in seatNames] })
  + s.with('ComboManager', {
    comboImage: '/Interface/HUD/Combo/Window',
    comboProgressImage: '/Interface/HUD/Combo/Progress',
    comboItemTemplate: '@Customers/Combo Badge',
    // By a dish's place in the run; the first two earn nothing.
    progressFillAmounts: [0.2, 0.4, 0.6, 0.8, 1],
    comboCoins: [0, 0, 3, 5, 8],
    achivedComboImages: [null, null, 'figures/combo-3', 'figures/combo-4', 'figures/combo-5'],
    flareColors: ['#FFFFFF', '#FFFFFF', '#FF8AB4', '#5FE8DE', '#FFD45A'],
  }),
]
