// The popup before a shift. Tutorials find Play, Kitchen and the goal's Target by their names.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [820, 750];

local niche = s.image('Niche', 'kit/star-niche') + s.at(0, 226) + s.children([
  s.object('Stars', [kit.icon('Star ' + i, 'star-empty', 136) + s.at(150 * (i - 1), if i == 1 then 3 else -12) for i in [0, 1, 2]] + [
    kit.icon('Key', 'key', 104) + kit.pulsing(0.1),
  ]),
  s.object('Extra Shift', [
    effects.twinkle('Twinkle', [480, 110]),
    kit.sign('Label', 'Extra Shift', [460, 110], 76, { color: kit.palette.gold }),
  ]) + s.at(0, -18) + s.off,
]);

local cell(name, icon, children=[]) = s.object(name, [kit.icon('Icon', icon, 104)] + children) + s.sized(134, 120);
local goal = s.image('Goal', 'kit/goal-strip') + s.at(0, 44) + s.children([
  kit.sign('Caption', 'Goal', [100, 60], 40) + s.at(-222, 0),
  s.row('Terms', 0, [
    cell('Target', 'coin', [kit.label('Amount', 'x150', [130, 50], 38) + s.at(0, -38)]),
    cell('Limit', 'clock'),
    cell('Rule', 'no-burn'),
  ]) + s.sized(402, 120) + s.at(20, 2),
]);

local booster(name, type, icon, x) =
  local face = s.image('Face', 'kit/tile-peacock') + s.children([
    kit.icon('Lock', icon + '-locked', 112) + s.at(0, 3) + s.children([kit.icon('Padlock', 'lock', 68) + kit.tileCorner]),
    s.object('Picture', [s.image('Chosen', 'kit/tile-leaf') + s.off, kit.icon('Icon', icon, 112) + s.at(0, 3)])
    + anim.animator([
      anim.clip('Idle', 1, anim.show('Chosen', [[0, false]])),
      anim.clip('Chosen', 0.9, anim.show('Chosen', [[0, true]]) + anim.scale('Icon', anim.swing(0.9, 1, 1.12)), loop=true),
    ], {
      initial: 'Idle',
      realTime: true,
      transitions: [{ from: 'Idle', to: 'Chosen', parameter: 'Play' }, { from: 'Chosen', to: 'Idle', parameter: 'Play', value: false }],
    }),
    kit.badge('Count', '0') + kit.tileCorner,
    kit.badge('More', '+', colour='leaf') + kit.tileCorner,
    kit.tick('Tick') + kit.tileCorner,
  ]);
  kit.pressable(name, [152, 152], face, 'BoosterView.OnBoosterClick') + s.at(x, 0)
  + s.children([kit.text('Caption', name, [190, 40], 26) + s.at(0, -102)])
  + s.with('BoosterView', {
    boosterType: type,
    boosterBG: './Face',
    lockedBGSprite: 'kit/tile-stone',
    unlockedBGSprite: 'kit/tile-peacock',
    boosterImage: 'Lock',
    boosterAnimator: 'Picture',
    boosterCounterVisual: 'Count',
    boosterCounterText: 'Count/Label',
    addMoreBoosterIcon: 'More',
    tickMarkImage: 'Tick',
  });
local boosters = s.object('Boosters', [
  booster('Burn proof', 'BurnProof', 'burn-proof', -200),
  booster('Instant cook', 'InstantCook', 'instant-cook', 0),
  booster('Double coins', 'DoubleCoin', 'double-coins', 200),
  kit.pill('Recommended', 'Recommended', [200, 38], 'rani'),
]) + s.at(0, -140) + s.with('BoosterHandler', { boosterViews: ['Instant cook', 'Double coins', 'Burn proof'] });

local hintProfile(from, to, curve) = { startSize: from, endSize: to, onDisableSize: to, speed: 5, animationCurve: curve, disableScriptAfterAnimation: true };
local kitchen = kit.tileButton('Kitchen', 'stove', 'LevelPopUpView.OnUpgradeScreenClicked', 'marigold', 164, [
  kit.pill('Caption', 'Kitchen', [144, 42], 'peacock') + s.at(0, -78),
  kit.icon('Arrow', 'up', 68) + s.at(-72, 58) + kit.bobbing(14, 0.8),
]) + s.at(-460, 35);
local hint = s.object('Hint', [
  s.object('Bubble', [kit.bubble('Words', 'An <b>upgrade</b> is\nready to buy!', [260, 96], tailX=90) + s.at(-90, 70)])
  + s.disabled('AnimateScaleWithCurve', { scaleAnimationProfiles: [hintProfile(0, 1, anim.overshoot), hintProfile(1, 0, anim.easeIn)] }),
]) + s.at(-468, 130);

kit.popup('Level Popup', 'Level 1 - 1', SIZE, close='LevelPopUpView.OnClose', y=0, children=[
  kit.garlands(SIZE),
  niche,
  goal,
  boosters,
  kitchen,
  hint,
  kit.playButton('Play', 'Play', 'LevelPopUpView.OnPlayButtonClicked') + s.at(0, -335),
])
+ kit.holdsMapStill
+ s.with('LevelPopUpView', {
  objectPanelPopUp: 'Panel',
  levelNoText: 'Ribbon/Title',
  starBar: 'Stars',
  stars: ['Star 0', 'Star 1', 'Star 2'],
  emptyStarSprite: 'kit/icon-star-empty',
  filledStarSprite: 'kit/icon-star',
  key: 'Stars/Key',
  extraJobBar: 'Extra Shift',

  targetPanelGO: 'Goal',
  targetImage: 'Target/Icon',
  targetScoreText: 'Target/Amount',
  coinsTargetSprite: 'kit/icon-coin',
  dishTargetSprite: 'kit/icon-dish',
  likeTargetSprite: 'kit/icon-like',
  constraintGO: 'Limit',
  constraintImage: 'Limit/Icon',
  timeConstaintSprite: 'kit/icon-clock',
  customerConstaintSprite: 'kit/icon-customer',
  specialConstraintGO: 'Rule',
  specialConstraintImage: 'Rule/Icon',
  noBurnSprite: 'kit/icon-no-burn',
  noDustbinSprite: 'kit/icon-no-dustbin',
  noCustomerLeftSprite: 'kit/icon-no-customer-lost',

  boosterPanelGo: 'Boosters',
  boosterHandler: 'Boosters',
  recommendedText: 'Recommended',
  recommendedTextPositions: [[-200, 86], [200, 86], [0, 86]],

  upgradeArrowAnimation: 'Arrow',
  boosterTip: 'Hint',
  upgradePopUp: 'Bubble',
})
