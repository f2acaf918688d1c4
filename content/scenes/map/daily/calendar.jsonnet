// The seven-day calendar: its prizes, and its screen of six small cards and a large one.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local prize(item, quantity, sprite=kit.itemSprite(item, 272)) = { prizeName: item, quentity: quantity, prizeSprite: sprite };
local PRIZES = [
  prize('COINS', 100, 'kit/coins-2'),
  prize('INSTA_COOK_BOOSTER', 1),
  prize('GEMS', 5, 'kit/gems-1'),
  prize('COINS', 300, 'kit/coins-4'),
  prize('LOLIPOP', 3),
  prize('NO_FOOD_BURN_BUSTER', 2),
  prize('GEMS', 20, 'kit/gems-4'),
];
local GEMS_TO_DOUBLE = 10;

local DAYS = std.range(0, 6);
local SIZE = [1400, 780];
local PANEL_Y = -26;
// How much a card has grown when it shows its prize.
local GROWN = 2.2;

local cardName(day) = 'Day ' + (day + 1);
local cardScale(day) = if day == 6 then 1.85 else 1;
local cardPlace(day) = if day == 6 then [402, 30] else [-500 + 256 * (day % 3), if day < 3 then 174 else -114];
local inWorld(place) = [place[0] / 100, (place[1] + PANEL_Y) / 100];

local face(day) = s.image('Face', 'daily/day-card') + s.children([
  kit.sign('Number', cardName(day), [170, 50], 38) + s.at(0, 106),
  kit.picture('Picture', 'kit/big-gift', 140) + s.at(0, -8),
  kit.label('Quantity', '', [150, 50], 42) + s.at(0, -90) + s.off + s.children([kit.tick('Tick', 58) + s.at(94, -24)]),
]);

local beckoning = anim.clip(
  'Today',
  1.4,
  anim.show('Glow', [[0, true]])
  + anim.scale('Face', anim.swing(1.4, 1, 1.04))
  + anim.turn('Picture', anim.eased([[0.4, 0], [0.52, 7], [0.66, -7], [0.8, 4], [0.94, 0]])),
  loop=true,
);

local card(day) =
  s.object(cardName(day), [
    s.image('Glow', 'fx/glow', [440, 480], { color: '#FFC21E' }) + s.off + s.children([effects.twinkle('Twinkle', [330, 370])]),
    face(day),
  ])
  + { position: cardPlace(day), scale: cardScale(day) }
  + anim.animator([beckoning])
  + s.disabled('RewardCardRevealAnimation', {
    me: '.',
    myBgPanel: 'Shade',
    tempParent: '/',
    myParent: '..',
    dailyRewardPanel: '/',
    beckoning: '.',
    speed: 1.25,
    // It ends edge on, where the prize card takes over.
    endRotation: [450, 0],
    startScale: cardScale(day),
    endScale: GROWN,
    startPos: inWorld(cardPlace(day)),
    endPos: [0, 0],
    rotationCurve: anim.easeIn,
    scaleCurve: anim.easeInOut,
    positionCurve: anim.easeInOut,
  });

local SHADE = '#1B1040EC';
local shade = s.image('Shade', 'kit/white', [4000, 3000], { color: SHADE }) + s.off + s.with('CanvasGroup')
              + anim.animator([anim.clip('In', 0.4, anim.fade('', [[0, 0], [0.4, 1]]))], { initial: 'In' });

local prizeCard =
  s.object('Prize', [
    s.image('Veil', 'kit/white', null, { color: SHADE }) + s.stretched(),
    effects.halo('Halo', 1300),
    s.image('Prize Card', 'daily/today-card', [260 * GROWN, 300 * GROWN]) + s.children([
      kit.sign('Title', 'For You!', [380, 100], 76) + s.at(0, 234),
      kit.picture('Item', 'kit/big-coin', 300) + s.at(0, -14),
      kit.label('Count', '', [340, 110], 92) + s.at(0, -192),
    ]) + s.disabled('AnimateScaleWithCurve', { startSize: [0, 1], endSize: 1, speed: 3, animationCurve: anim.overshoot }),
    effects.confetti('Confetti') + s.at(0, 200),
    kit.label('Prompt', 'Tap to continue', null, 52) + s.at(0, -430) + kit.pulsing(),
  ])
  + s.stretched() + s.off + s.tappable()
  + s.with('PrizeItemCardPanel', { itemImage: 'Item', itemCount: 'Count', card: 'Prize Card' });

local BUTTON = [380, 120];
local buttons = s.row('Buttons', 50, [
  kit.playButton('Claim', 'Claim', 'DailyRewardPanel.OnClaimClick', BUTTON),
  kit.button('Double For Video', 'Claim x2', 'DailyRewardPanel.OnDoubleClaimWithAdClick', BUTTON, 'marigold', 'video-ad'),
  kit.blankButton('Double For Gems', 'DailyRewardPanel.OnDoubleClaimWithGems', [460, 120], 'peacock', [
    kit.label('Label', 'Claim x2', [230, 80], 50) + s.at(-76, 7),
    kit.icon('Icon', 'gem', 72) + s.at(88, 7),
    kit.label('Price', '', [80, 80], 50) + s.at(162, 7),
  ]),
]) + s.at(0, -SIZE[1] / 2 - 14);

local panel = s.object('Panel', [
  kit.rays('Rays', 1900),
  kit.panel('Board', SIZE),
  kit.ribbon('Ribbon', 'Daily Rewards', 640) + s.at(0, SIZE[1] / 2 + 6),
  kit.text('Hint', 'Come back <b>every day</b> to reach the treasure chest!', [1000, 50], 36) + s.at(0, -296),
  buttons,
  shade,
] + [card(day) for day in DAYS]) + s.at(0, PANEL_Y);

{
  'DailyReward/DailyRewardData': { class: 'DailyRewardData', dailyRewardsLists: PRIZES },

  'DailyReward/DailyRewardPanel':
    s.object('Calendar', [kit.dim(), panel, prizeCard])
    + s.stretched() + s.layered(kit.order.popup) + s.tappable() + kit.holdsMapStill
    + s.with('DailyRewardPanel', {
      dailyRewardData: '@DailyReward/DailyRewardData',
      cards: [{
        dayNumberText: cardName(day) + '/Face/Number',
        currentItemImage: cardName(day) + '/Face/Picture',
        itemQuentity: cardName(day) + '/Face/Quantity',
        cardImage: cardName(day) + '/Face',
        cardRevealAnimation: cardName(day),
      } for day in DAYS],
      prizeItemCardPanel: 'Prize',
      giftImage: 'kit/big-gift',
      claimedCard: 'daily/day-card',
      todayCard: 'daily/today-card',
      seventhDayGiftBox: 'daily/chest',
      blackBGImage: 'Dim',
      bgAnimationColor: [[0, '#FFFFFF00'], [0.6, '#FFFFFF']],
      popUp: 'Panel',
      animationCurve: [[0, 0, 3], [0.65, 1.05, 0], [1, 1, 0]],
      animationSpeed: 0.4,
      // Until the loading screen has lifted.
      popUpShowDelay: 0.9,
      gemsForRewards: GEMS_TO_DOUBLE,
      doubleRewardsButtonWithAd: 'Double For Video',
      doubleRewardsButtonWithGems: 'Double For Gems',
      gemsText: 'Price',
    }),
}
