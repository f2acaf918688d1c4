// The daily tasks' panel, and the toast that tells of progress on them.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local done = import 'scenes/map/daily/done.libsonnet';
local shop = import 'shop/parts.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local GEMS_TO_EXCHANGE = 5;

local ROWS = std.range(0, 2);
local rowName(row) = 'Task ' + row;
local slotName(row) = 'Slot ' + row;
local LEFT = { align: 'LEFT' };
local BUTTON = [250, 100];
local onRight = s.at(452, 0);

local exchangeForGems = kit.blankButton('Swap For Gems', 'DailyTaskUIElements.OnRefreshWithGemsClick', BUTTON, 'peacock', [
  kit.label('Label', 'Swap', [110, 70], 38) + s.at(-46, 6),
  kit.icon('Icon', 'gem', 52) + s.at(40, 6),
  kit.label('Price', '', [44, 70], 38) + s.at(86, 6),
]);

local task(row) =
  kit.card(rowName(row), [1220, 170], [
    kit.tile('Tile', 'dish', size=128) + s.at(-522, 2),
    kit.heading('Title', '', [530, 48], 38, LEFT) + s.at(-171, 48),
    kit.text('Text', '', [530, 42], 33, LEFT) + s.at(-171, 6),
    kit.bar('Bar', [530, 38], text='') + s.at(-171, -42),
    kit.price('Reward', 'coin', '', [150, 62]) + s.at(228, 2),
    kit.button('Collect', 'Collect', 'DailyTaskUIElements.OnCollectClick', BUTTON) + onRight + kit.pulsing(),
    kit.button('Swap For Video', 'Swap', 'DailyTaskUIElements.OnRefreshWithAdClick', BUTTON, 'peacock', 'video-ad') + onRight,
    exchangeForGems + onRight,
    done + onRight,
    effects.fountain('Coins', 'fx/coin', { playOnEnable: false, sortingOrder: kit.order.popup + 1 }) + s.at(228, 0),
  ])
  + s.at(0, 246 - 178 * row)
  + s.with('DailyTaskUIElements', {
    titleText: './Title',
    taskText: './Text',
    taskImage: 'Tile/Icon',
    fillBar: 'Bar/Fill',
    progressText: 'Bar/Label',
    rewardText: 'Reward/Amount',
    collectButton: './Collect',
    doneButton: './Done',
    refreshWithAd: './Swap For Video',
    refreshWithGems: './Swap For Gems',
    gemsText: 'Price',
    myCoins: './Coins',
    gemsQuantityForRefresh: GEMS_TO_EXCHANGE,
  });

local BAR_WIDTH = 810;
local slot(row) = kit.icon('Star ' + row, 'star-empty', 84) + s.at(BAR_WIDTH * ((row + 1) / 3 - 0.5) - 14, 4) + s.children([
  kit.icon(slotName(row), 'star', 96),
]);

local giftBar = s.object('Gift Bar', [
  kit.text('Hint', 'Collect <b>all three</b> to open the gift', [BAR_WIDTH, 40], 30) + s.at(0, 66),
  kit.bar('Claimed', [BAR_WIDTH, 56], 'marigold'),
] + [slot(row) for row in ROWS] + [
  effects.halo('Gift Halo', 380) + s.at(540, 22),
  kit.pressable('Gift', [160, 160], kit.picture('Face', 'kit/big-gift', 160), 'DailyTaskPanel.OnGiftCollectClick') + s.at(540, 22),
]) + s.at(-80, -310);

local tooFewGems = shop.gemsMessageBox('Too Few Gems', "You don't have enough gems to swap this task");

local panel =
  kit.popup('Daily Tasks', 'Daily Tasks', [1340, 800], [task(row) for row in ROWS] + [giftBar], 'DailyTaskPanel.OnCloseClick', y=-36)
  + s.children([tooFewGems])
  + kit.holdsMapStill
  + s.with('DailyTaskPanel', {
    dailyTaskUIElements: [rowName(row) for row in ROWS],
    iapMessageBox: tooFewGems.name,
    filledSlots: [slotName(row) for row in ROWS],
    fillImage: 'Claimed/Fill',
    giftButton: 'Gift',
    giftHalo: 'Gift Halo',
    giftImage: 'Gift/Face',
    giftBox: 'kit/big-gift',
    openGiftBox: 'kit/gift-open',
  });

// The toast is hidden 1.5 s after it shows.
local popInAndOut = anim.clip('Pop', 1.5, anim.scale('', anim.eased([[0, 0], [0.16, 1.08], [0.26, 1], [1.38, 1], [1.5, 0]])));
local toast =
  kit.card('Task Toast', [720, 150], [
    kit.tile('Tile', 'dish', size=128) + s.at(-280, 2),
    kit.text('Text', '', [510, 48], 36) + s.at(68, 32),
    kit.bar('Bar', [510, 50]) + s.at(68, -26) + s.children([
      kit.label('Progress', '', [120, 44], 30, { align: 'RIGHT' }) + s.at(-72, 0),
      kit.label('Target', '', [140, 44], 30, LEFT) + s.at(64, 0),
    ]),
  ])
  + s.anchored(0.5, 1) + s.at(0, -210) + s.off + s.layered(kit.order.popup - 1)
  + anim.animator([popInAndOut], { initial: popInAndOut.name })
  + s.with('DailyTaskUIFeedBack', {
    taskImage: 'Tile/Icon',
    taskText: './Text',
    fillBar: 'Bar/Fill',
    progressText: 'Progress',
    targetText: 'Target',
    curve: anim.easeOut,
  });

s.object('Daily Task Screens', [panel, toast]) + s.stretched() + s.with('DailyTaskUIManger', {
  dailyTaskUIButton: 'HUD/Daily',
  tickImage: 'HUD/Daily/Tick',
  dailyTaskPanel: panel.name,
  dailyTaskUIFeedBack: toast.name,
  rewardTargetTransforms: ['Coins Landing', 'Gems Landing', 'Boosters Landing'],
})
