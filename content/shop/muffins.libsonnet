// The muffins: a button that offers a tray once the wait is over, the tray, and the oven's upgrade popup. No scene of
// the game places them; `muffins.all()` gives them together, for whoever does.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local DATA = '@Muffins/Muffin-Data';
local UPGRADE = [980, 640];
local CLAIM = [700, 560];

// Parts: Ready, Waiting.
local button = kit.pressable('Muffins', [120, 120], s.image('Face', 'kit/round-marigold', [164, 164]) + s.children([
  kit.icon('Icon', 'muffin', 90) + s.at(0, 6),
  kit.pill('Caption', 'Muffins', [128, 36]) + s.at(0, -62),
  kit.badge('Ready', '!', 48, 'leaf') + s.at(46, 46) + kit.pulsing(0.14),
  kit.icon('Waiting', 'clock', 52) + s.at(46, 46),
]), 'MuffinButton.OnClicked') + s.with('MuffinButton', {
  muffinUpgradePop: 'Muffin Upgrade',
  claimPopup: 'Muffin Tray',
  claimLollipopText: 'Muffin Tray/Panel/Amount',
  muffinDataObject: DATA,
  collectContainer: 'Ready',
  totalContainer: 'Waiting',
});

local claim = kit.popup('Muffin Tray', 'Fresh Muffins', CLAIM, y=-30, children=[
  kit.garlands(CLAIM),
  effects.glow('Glow', 420) + s.at(0, 60),
  kit.picture('Muffin', 'kit/big-muffin', 250) + s.at(0, 70) + kit.bobbing(8, 2.4),
  effects.twinkle('Twinkle', [400, 260]) + s.at(0, 70),
  kit.sign('Amount', '', [260, 100], 84) + s.at(0, -104),
  kit.button('Claim', 'Claim', 'MuffinButton.ClaimMuffin', [300, 110]) + s.at(0, -214) + kit.pulsing(0.05),
]);

local LEFT = { align: 'LEFT' };
local levelFrom(name, x) = s.object(name, [
  kit.icon('Icon', 'muffin', 110) + s.at(0, 20),
  kit.text('Amount', '', [120, 56], 46) + s.at(0, -64),
]) + s.at(x, 0);

local nextLevel = kit.well('Next Level', [820, 240], [
  kit.text('Caption', 'A bigger tray', [300, 44], 34, LEFT) + s.at(-230, 84),
  levelFrom('From', -300),
  kit.icon('Arrow', 'next', 64) + s.at(-190, 10),
  levelFrom('To', -80) + s.children([kit.badge('Plus', '+', 44, 'leaf') + s.at(44, 66)]),
  kit.priceButton('Upgrade', 'gem', '', 'MuffinUpgradePopUp.OnUpgradeButtonClicked', [260, 110]) + s.at(238, -6),
]) + s.at(0, -50);

local topLevel = kit.well('Top Level', [820, 240], [
  kit.icon('Muffin', 'muffin', 150) + s.at(-240, 0),
  kit.heading('Heading', 'The biggest tray', [460, 70], 52) + s.at(90, 30),
  kit.text('Caption', 'Your oven is fully upgraded', [460, 44], 32) + s.at(90, -36),
  kit.tick('Tick', 64) + s.at(-180, -60),
]) + s.at(0, -50) + s.off;

local upgrade = kit.popup('Muffin Upgrade', 'Muffin Oven', UPGRADE, close='MuffinUpgradePopUp.OnClose', y=-30, children=[
  kit.garlands(UPGRADE),
  kit.text('Next', 'Next muffins in', [300, 44], 34, { align: 'RIGHT' }) + s.at(-200, 188),
  kit.counter('Wait', 'clock', 'Ready', [250, 74]) + s.at(160, 188),
  kit.text('Oven', 'Oven level', [240, 44], 34, LEFT) + s.at(-290, 104),
  kit.bar('Level', [560, 44], 'marigold') + s.at(130, 104),
  nextLevel,
  topLevel,
  kit.button('OK', 'OK', 'MuffinUpgradePopUp.OnOk', [240, 100]) + s.at(0, -248),
]) + s.with('MuffinUpgradePopUp', {
  muffinTimer: 'Wait/Amount',
  progressFillerSprites: 'Level/Fill',
  curve: anim.easeOut,
  muffinUpgradeButton: 'Upgrade',
  upgradeButtonImage: 'Upgrade/Face',
  gemImage: 'Upgrade/Face/Icon',
  enableButtonSprite: 'kit/button-leaf',
  disableButtonSprite: 'kit/button-disabled',
  enableGemSprite: 'kit/icon-gem',
  disableGemSprite: 'kit/icon-gem-locked',
  fullyUpgradePanel: 'Top Level',
  notFullyUpgradePanel: 'Next Level',
  fromUpgradeText: 'From/Amount',
  toUpgradeText: 'To/Amount',
  upgradeCostText: 'Upgrade/Face/Label',
  muffinDataObject: DATA,
  popUpInOutAnimation: '.',
});

// Asks to take so many muffins. Parts: Count.
local take = kit.popup('Take Muffins', 'Muffins', [600, 420], order=kit.order.overPopup, children=[
  kit.icon('Muffin', 'muffin', 130) + s.at(-70, 40),
  kit.text('Count', '', [130, 80], 64, LEFT) + s.at(70, 40),
  kit.button('OK', 'OK', 'TakeMuffinsPopUp.OnOkButtonClicked', [220, 100]) + s.at(0, -120),
]) + s.with('TakeMuffinsPopUp', { totalLollipopText: 'Count' });

{
  DATA:: DATA,
  button:: button,
  claim:: claim,
  upgrade:: upgrade,
  take:: take,
  system:: s.holder('Muffin System', 'MuffinSystem', { muffinDataObject: DATA }),
}
