// The three things that an upgrade can improve, as a row of cards of which code shows those that apply.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local BENEFITS = [
  { name: 'Servings', icon: 'dish', caption: 'Servings' },
  { name: 'Time', icon: 'clock', caption: 'Cooking time' },
  { name: 'Earnings', icon: 'coin', caption: 'Coins earned' },
];

local row(width, amounts) = s.row('Benefits', 24, [
  kit.well(benefit.name, [width, 132], [
    kit.icon('Icon', benefit.icon, 100) + s.at(72 - width / 2, 0),
    kit.text('Caption', benefit.caption, [width - 150, 40], 30, { color: '#7A5238' }) + s.at(54, 36),
  ]) + amounts + s.off
  for benefit in BENEFITS
]) + s.sized(1000, 132);

{
  // Each card has an `UpgradeItemPanel`.
  changes: row(420, s.children([
    kit.text('From', '', [90, 64], 52) + s.at(-36, -18),
    s.image('Arrow', 'upgrade-shop/arrow', [58, 52]) + s.at(50, -18),
    kit.label('To', '', [100, 70], 58, { color: '#B6F05A' }) + s.at(140, -16),
  ]) + s.with('UpgradeItemPanel', { fromAmount: './From', toAmount: './To' })),

  // Parts of each card: Amount.
  amounts: row(370, s.children([kit.text('Amount', '', [200, 64], 54) + s.at(54, -18)])),
}
