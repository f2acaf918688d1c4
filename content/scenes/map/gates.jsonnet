// The templates of what ends the open levels: a lock or a gift box above a plaque that counts keys.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local order = import 'regions/orders.libsonnet';
local kit = import 'ui/kit.libsonnet';

local ready =
  anim.show('Halo', [[0, true]])
  + anim.turn('Halo', [[0, 0, -20], [1.28, -25.7, -20]])
  // A hop low enough to stay clear of the buttons down the screen's left edge, where a gate may come to rest.
  + anim.moveY('Picture', [[0, 0, 1.3], [0.22, 0.14, 0], [0.44, 0, -1.3], [0.45, 0, 0]])
  + anim.turn('Picture', anim.eased([[0.4, 0], [0.52, 8], [0.66, -8], [0.8, 4], [0.94, 0]]));

local gate(name, class, picture, fields={}, more=[]) =
  s.object(name, [
    s.object('Wrapped', [
      s.sprite('Halo', 'map/halo', order.glow) + s.scaled(0.8) + s.off,
      s.sprite('Picture', picture, order.gate) + s.scaled(0.68),
    ]) + s.at(0, 0.84),
    s.sprite('Plaque', 'map/key-plaque', order.gate + 1) + s.at(0, -0.2) + s.children([
      s.worldCanvas('Count', order.gate + 2, [
        kit.text('Collected', '00', null, 34) + s.at(-12, -1),
        kit.text('Of', '/', null, 34) + s.at(23, -1),
        kit.text('Total', '10', null, 34) + s.at(56, -1),
      ]),
    ]),
  ] + more)
  + s.tappable([1.9, 2.2], [0, 0.55], order.gate)
  + anim.animator([anim.clip('Ready', 1.28, ready, loop=true)], { initial: 'Ready', enabled: false })
  + s.disabled('ItemAnimation', { startSize: 1, endSize: 1.3, speed: 2.5, xCurve: anim.pulse, yCurve: anim.pulse })
  + s.with(class, { collectedKeytext: 'Collected', totalKeysToCollect: 'Total', myAnimation: '.', itemAnimation: '.' } + fields);

{
  'Map/Lock': gate('Segment Lock', 'LockButton', 'map/padlock'),
  'Map/Gift Box': gate(
    'Gift Box',
    'RestaurantCompleteButton',
    'map/gift',
    { restaurantCompleteRewardData: '@Restaurant-Gifts', wrappedBox: 'Wrapped', emptyBox: 'Empty' },
    [s.sprite('Empty', 'kit/gift-open', order.gate) + s.at(0, 0.9) + s.scaled(0.7) + s.off],
  ),
}
