// The advertisement that shows while no advertising service is connected: our own posters, in turn.
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local WIDTH = 1400;
local HEIGHT = 800;

local poster(colour, heading, slogan, pictures) = kit.card(heading, [WIDTH - 100, 560], colour=colour, children=[
  s.object('Light', [kit.rays('Rays', 1500, '#FFFFFF30') + s.at(0, -20)]) + s.sized(WIDTH - 130, 530) + s.with('Mask'),
  effects.glow('Glow', 520) + s.at(0, -20),
  kit.picture('Left', pictures[0], 230) + s.at(-370, -35) + s.turned(8) + kit.bobbing(10, 2.3),
  kit.picture('Right', pictures[2], 230) + s.at(370, -35) + s.turned(-8) + kit.bobbing(10, 1.9),
  kit.picture('Middle', pictures[1], 300) + s.at(0, -25) + kit.pulsing(0.05, 1.6),
  effects.twinkle('Twinkle', [1100, 340]),
  kit.sign('Heading', heading, [1100, 120], 88) + s.at(0, 195),
  kit.label('Slogan', slogan, [1180, 70], 44) + s.at(0, -215),
]) + s.at(0, 65) + s.off;

local posters = [
  poster('rani', 'Taste the Street', 'From <b>pani puri</b> to <b>dosa</b>, all fresh from your stall',
         ['loading/vada-pav-plate', 'loading/puri-plate', 'loading/dosa-plate']),
  poster('peacock', 'Beat the Rush', '<b>Boosters</b> cook at once, never burn and pay double',
         ['kit/big-instant-cook', 'kit/big-double-coins', 'kit/big-burn-proof']),
  poster('purple', 'A Gift a Day', 'Come back tomorrow for your <b>daily reward</b>',
         ['kit/coins-4', 'kit/big-gift', 'kit/gems-4']),
];

local footer = s.object('Footer', [
  kit.bar('Time', [1160, 40], 'marigold') + s.at(40, 50),
  kit.badge('Countdown', '', 84, 'peacock') + s.at(-590, 50),
  kit.text('Reward Promise', 'Watch to the end to earn your <b>reward</b>', [1100, 60], 40) + s.at(0, -22),
  s.object('Reward Earned', [
    kit.tick('Tick', 84) + s.at(-590, 50),
    kit.button('Collect', 'Collect reward', 'HouseAdCard.Close', [480, 110], icon='gift') + s.at(0, -56) + kit.pulsing(0.04),
    effects.confetti(),
  ]) + s.off,
]) + s.at(0, -315);

local card = kit.overlay('Card', order=kit.order.modal, y=-10, children=[
  s.image('Frame', 'kit/popup-panel', [WIDTH + 80, HEIGHT + 80]),
] + posters + [
  footer,
  kit.pill('Notice', 'Advertisement', [300, 56], 'indigo') + s.at(0, HEIGHT / 2 - 8),
  kit.closeButton('Close', 'HouseAdCard.Close') + s.at(WIDTH / 2 - 2, HEIGHT / 2 - 8),
]);

{
  'Services/House Advertisement':
    s.canvas('House Advertisement', kit.order.modal, [card { active: true }]) + s.off + s.with('Modal')
    + s.with('HouseAdCard', {
      seconds: 5,
      posters: [p.name for p in posters],
      countdown: 'Countdown/Label',
      progress: 'Time/Fill',
      rewardPromise: 'Reward Promise',
      rewardEarned: 'Reward Earned',
    }),
}
