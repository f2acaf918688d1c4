// For a tap on a covered item.
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [780, 600];

kit.popup('Lock Popup', 'Locked', SIZE, children=[
  kit.garlands(SIZE),
  effects.halo('Halo', 420) + s.at(0, 90),
  s.image('Dish', 'upgrade-shop/platter') + s.at(0, 16),
  s.image('Lid', 'Sprites/UpgradeLockBox') + s.at(0, 92) + s.children([kit.icon('Padlock', 'lock', 76) + s.at(0, -16)]),
  kit.text('Message', '', [660, 70], 48) + s.at(0, -76),
  kit.button('OK', 'OK', 'LockItemPopup.Ok') + s.at(0, -192),
]) + s.with('LockItemPopup', { levelNoText: 'Message' })
