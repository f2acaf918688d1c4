// The panel of a won shift: its rewards, the bonuses that are counted into them, and the offer of double coins.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local X = panels.TEXT_X;

local scaling(from, to, seconds, curve, rest=to) =
  { startSize: from, endSize: to, onDisableSize: rest, speed: 1 / seconds, animationCurve: curve };
local APPEAR = scaling(0, 1, 0.35, anim.overshoot);
local VANISH = scaling(1, 0, 0.2, anim.easeIn);
local SWELL = scaling(1, 1.25, 0.45, anim.pulse, rest=1);
local THROB = scaling(1, 1.12, 1.2, [[i / 6, i % 2, 0] for i in std.range(0, 6)], rest=1);

// The panel picks among these by their place in the list.
local scales(profiles) = s.disabled('AnimateScaleWithCurve', profiles[0] { scaleAnimationProfiles: profiles });
local counts = s.with('IntTextLerp', { speed: 1.2, curve: anim.easeOut });

local coins = s.object('Coins', [
  effects.glow('Glow', 260) + s.at(-130, 0),
  kit.icon('Coin', 'coin', 152) + scales([THROB]) + s.at(-130, 0),
  kit.label('Total', '', [300, 120], 96, { align: 'LEFT' }) + counts + s.at(120, 0),
]);

// The text is the parent, so that the icon goes when the text does.
local reward(name, icon) =
  kit.label(name, '', [210, 110], 60, { align: 'LEFT' }) + s.children([kit.icon('Icon', icon, 104) + s.at(-165, 0)]);

local bonus(name, colour, size, children) = kit.card(name, size, children, colour);

local rewards = kit.well('Rewards', [600, 370], [
  coins + s.at(0, 88),
  s.row('Prizes', 50, [reward('Gems', 'gem'), reward('Key', 'key')]) + s.at(110, -108),
  s.object('Combo Bonus', [
    kit.text('Combo', '', [270, 60], 42, { color: kit.palette.rani }) + counts,
  ]) + scales([SWELL, THROB, VANISH]) + s.at(130, -8),
  bonus('Booster Bonus', 'purple', [230, 80], [
    kit.icon('Icon', 'double-coins', 76) + s.at(-66, 4),
    kit.label('Amount', '', [120, 60], 40) + counts + s.at(38, 4),
  ]) + scales([THROB, APPEAR, VANISH]) + s.scaled(0) + s.at(-150, -20),
  effects.fountain('Booster Coins', 'fx/coin') + s.off + s.at(-130, 60),
]);

local doubleCoins = kit.card('Double Coins', [270, 380], colour='purple', children=[
  kit.label('Heading', 'Double\nyour coins', [230, 90], 36) + s.at(0, 122),
  kit.icon('Prize', 'double-coins', 152) + kit.pulsing() + s.at(0, 2),
  s.object('Watch Holder', [kit.button('Watch', 'Watch', 'GameSuccessPopup.OnDoubleCoinsButton', [236, 96], 'peacock', 'video-ad')])
  + scales([VANISH]) + s.at(0, -120),
  s.object('Video Bonus', [kit.label('Amount', '', [220, 80], 60) + counts]) + scales([THROB, APPEAR]) + s.scaled(0) + s.at(0, -116),
  effects.fountain('Video Coins', 'fx/coin', { direction: [95, 150] }) + s.off,
]) + scales([APPEAR, VANISH]) + s.scaled(0);

s.object('Success', [
  panels.withChef('', 'cheering', [
    kit.heading('Heading', 'Well done, chef!', [580, 90], 64) + s.at(X, 200),
    rewards + s.at(X, -40),
    kit.playButton('Great', 'Great!', 'GameSuccessPopup.OnGreat', [420, 128]) + s.at(X, -322),
    doubleCoins + s.at(740, -30),
  ]),
  effects.confetti('Left Confetti', { direction: [50, 110] }) + s.at(-640, -200),
  effects.confetti('Right Confetti', { direction: [70, 130] }) + s.at(640, -200),
]) + s.off + s.with('GameSuccessPopup', {
  gameOverPopup_new: '..',
  successLevelNoText: 'Ribbon/Title',
  successCoinsText: 'Coins/Total',
  downCoinCurrency: 'Coins/Total',
  objectCoinScale: 'Coins/Coin',
  successGemsText: 'Prizes/Gems',
  successKeysText: 'Prizes/Key',
  objectKey: 'Prizes/Key',
  comboTextScale: 'Combo Bonus',
  successComboCollectText: 'Combo Bonus/Combo',
  comboText: 'Combo Bonus/Combo',
  coinBoosterCoinObject: 'Booster Bonus',
  successCoinBoostText: 'Booster Bonus/Amount',
  coinBoosterCoins: 'Booster Bonus/Amount',
  coinBoosterEffect: 'Booster Coins',
  doubleCoinsButtonParent: './Panel/Double Coins',
  adDoubleCoinBlueButton: 'Watch Holder',
  objectWatchAdButton: 'Watch Holder/Watch',
  adDoubleCoinCoinObject: 'Video Bonus',
  doubleCoinCurrency: 'Video Bonus/Amount',
  doubleCoinsEffect: 'Video Coins',
})
