// The map's button for the lollipop machine, with the wait and the stock below it.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local stock = kit.pill('Stock', '/', [96, 30]) + s.at(0, -96) + s.children([
  kit.text('Owned', '', [34, 30], 21, { align: 'RIGHT' }) + s.at(-23, 1),
  kit.text('Capacity', '', [34, 30], 21, { align: 'LEFT' }) + s.at(23, 1),
]);

local face = s.image('Face', 'kit/round-purple', [164, 164]) + s.children([
  kit.icon('Icon', 'lollipop', 94) + s.at(0, 4),
  stock,
  kit.pill('Wait', '', [122, 38], 'leaf') + s.at(0, -62),
  kit.badge('Ready', '!', 48) + s.at(44, 44) + kit.pulsing(0.14),
]);

kit.pressable('Lollipops', [120, 120], face, 'LolipopButton.OnUILolipopClick') + s.with('LolipopButton', {
  timerText: 'Wait/Label',
  storagetext: 'Stock/Capacity',
  currentAmountText: 'Stock/Owned',
  readyMark: 'Ready',
})
