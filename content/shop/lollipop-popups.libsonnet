// The lollipop machine: its tables and its popups.
local s = import 'lib/scene.libsonnet';
local parts = import 'shop/parts.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local TABLES = {
  StorageCapacity: [10, 15, 20, 30],
  UpgradeCost: [20, 40, 80],
  timeToReloadHr: 3,
  totalNumberOfLolipopToCollect: 5,
};

local SIZE = [1060, 570];
local PANEL_Y = -50;
local LOAD_X = 358;
local STORAGE_X = LOAD_X - 290;
local BUTTON_Y = -113;
local BUTTON = [250, 104];
local MACHINE_X = -310;

// Parts: Owned, Capacity.
local stock(write, fontSize) = s.object('Stock', [
  write('Owned', '', [70, 60], fontSize, { align: 'RIGHT' }) + s.at(-50, 0),
  write('Of', '/', null, fontSize),
  write('Capacity', '', [70, 60], fontSize, { align: 'LEFT' }) + s.at(50, 0),
]);

local machine = s.object('Machine', [
  s.image('Picture', 'shop/machine'),
  kit.plate('Plate', [190, 62]) + s.at(0, -146),
  stock(kit.text, 38) + s.at(0, -146),
  effects.twinkle('Twinkle', [280, 280], { emissionRate: 3 }) + s.at(0, 70),
]) + s.at(MACHINE_X, -14) + s.scaled(0.76);

local column(name, x, picture, children) = kit.well(name, [276, 430], [
  s.image('Picture', picture) + s.at(0, 124) + s.scaled(0.88),
] + children) + s.at(x, 0);

local storage = column('Storage', STORAGE_X, 'shop/jar', [
  s.object('Next', [
    kit.text('From', '', [80, 70], 50) + s.at(-74, -8),
    kit.icon('Arrow', 'up', 56) + s.turned(-90) + s.at(0, -8),
    kit.text('To', '', [80, 70], 50, { color: kit.palette.leaf }) + s.at(74, -8),
    kit.text('Caption', 'More storage', [240, 40], 28) + s.at(0, -188),
  ]),
  s.object('Top', [
    kit.text('Most', '', [200, 70], 54) + s.at(0, -8),
    kit.pill('Max', 'MAX', [190, 70], 'marigold') + s.at(0, BUTTON_Y),
    kit.text('Caption', 'Largest storage', [240, 40], 28) + s.at(0, -188),
  ]) + s.off,
]);

local load = column('Load', LOAD_X, 'shop/bunch', [
  kit.text('Count', 'x' + TABLES.totalNumberOfLolipopToCollect, [200, 70], 54) + s.at(0, -8),
  kit.text('Caption', 'Every ' + TABLES.timeToReloadHr + ' hours', [240, 40], 28) + s.at(0, -188),
]);

local GAP = LOAD_X - STORAGE_X - BUTTON[0];
local buttons = s.row('Buttons', GAP, [
  kit.priceButton('Upgrade Storage', 'gem', '', 'LolipopCollectPopup.UpGradeStorageClick', BUTTON, 'peacock'),
  kit.button('Collect Lollipops', 'Collect', 'LolipopCollectPopup.OnCollectClick', BUTTON),
  s.object('Wait', [kit.counter('Timer', 'clock', '', [214, 66]) + s.at(14, 0)]) + { size: BUTTON },
]) + s.sized(2 * BUTTON[0] + GAP, BUTTON[1]) + s.at((LOAD_X + STORAGE_X) / 2, BUTTON_Y);

local spray =
  effects.fountain('Lollipop Spray', 'kit/icon-lollipop', { burst: 12, size: [90, 120] })
  + s.at(MACHINE_X, 80) + s.layered(kit.order.popup + 1) + s.off;

local collectPopup =
  s.object('Lollipop Popup', [
    kit.popup('Screen', 'Lollipops', SIZE, [storage, load, buttons, machine, spray], 'LolipopCollectPopup.OnCloseClick', y=PANEL_Y, ribbonWidth=420)
    + { active: true } + parts.showsCounters,
  ]) + s.stretched() + s.off + kit.holdsMapStill
  + s.with('LolipopCollectPopup', {
    collectButton: 'Collect Lollipops',
    timerButton: 'Buttons/Wait',
    timerText: 'Buttons/Wait/Timer/Amount',
    upgradeButton: 'Upgrade Storage',
    upgradeCostText: 'Upgrade Storage/Face/Label',
    currentLolipopAmount: 'Stock/Owned',
    currentStorageAmount: 'Stock/Capacity',
    nextUpgradeValues: 'Storage/Next',
    fromStorageText: 'Next/From',
    toStorageText: 'Next/To',
    maxUpgradeValue: 'Storage/Top',
    maxStorageText: 'Top/Most',
    horizontalLayoutGroup: 'Buttons',
    horiZontalLayoutPadding: [BUTTON[0] + GAP, 0, 0],
    lollipopParticle: 'Lollipop Spray',
  });

local partialPopup = kit.popup('Partial Load Popup', 'Nearly Full', [860, 680], close='LolipopNowStoreaPopup.OnCloseClick', order=kit.order.overPopup, y=-40, children=[
  kit.garlands([860, 680]),
  s.image('Jar', 'shop/jar') + s.at(-90, 165),
  kit.label('Plus', '+', null, 80) + s.at(50, 160),
  kit.label('Fitting', '', [110, 110], 96, { align: 'LEFT' }) + s.at(138, 160),
  kit.bar('Bar', [560, 64], 'rani') + s.at(0, 20),
  stock(kit.label, 36) + s.at(0, 20),
  kit.body('Message', '', [720, 120]) + s.at(0, -88),
  kit.button('Collect Some', 'Collect', 'LolipopNowStoreaPopup.OnCollectClick', [300, 110]) + s.at(0, -226),
]) + s.with('LolipopNowStoreaPopup', {
  countText: 'Fitting',
  storageText: 'Stock/Capacity',
  currentAmountText: 'Stock/Owned',
  collectLineText: 'Message',
  fillImage: 'Bar/Fill',
});

local fullPanel = parts.notice(
  'Storage Full Popup',
  'Storage Full',
  'shop/jar',
  'There is no room for more lollipops.\n<b>Use some</b>, or <b>upgrade the storage</b>.',
  'NotEnoughStoragePanel.OnYesClick',
  close='NotEnoughStoragePanel.OnClocseClick',
) + s.with('NotEnoughStoragePanel');

s.object('Lollipop Popups', [
  collectPopup,
  partialPopup,
  fullPanel,
  parts.gemsMessageBox('Lollipop Message', "You don't have enough gems to upgrade the storage"),
]) + s.stretched()
+ s.with('LolipopData', TABLES)
+ s.with('LolipopManager', { lolipopData: '.', lolipopButton: 'HUD/Lollipops' })
+ s.with('LolipopUIManager', {
  lolipopCollectPopup: './Lollipop Popup',
  lolipopNowStoreaPopup: './Partial Load Popup',
  notEnoughStoragePanel: './Storage Full Popup',
  iapMessageBox: './Lollipop Message',
})
