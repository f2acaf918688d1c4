// The three offers that can rescue a lost shift.
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [940, 700];

local promises = {
  customers: 'Call <b>three more customers</b>\nand reach your goal!',
  time: 'Stay open for <b>30 more seconds</b>\nand reach your goal!',
  chance: 'Take a <b>second chance</b>\nand cook on from here!',
};

// Each offer names its count and its two ways of paying after itself.
local parts(counter, counterText, available, notAvailable) = {
  [counter]: 'Owned',
  [counterText]: 'Owned/Label',
  [available]: './Panel/Available',
  [notAvailable]: './Panel/Not Available',
};

local offer(name, class, title, icon, promise, fields) =
  local accept(label) = kit.playButton(label, label, class + '.OnOk', [400, 128]) + s.at(0, -SIZE[1] / 2 + 8);
  s.object(name, [
    panels.framed(title, SIZE, [
      kit.garlands(SIZE),
      s.image('Niche', 'kit/star-niche', [690, 264]) + s.at(0, 150),
      effects.twinkle('Twinkle', [480, 170]) + s.at(0, 135),
      kit.icon('Booster', icon, 216) + kit.pulsing() + s.at(0, 134),
      kit.pill('Owned', 'x0', [110, 56], 'rani') + s.at(176, 70),
      kit.body('Promise', promise, [740, 110], 42) + s.at(0, -52),
      s.object('Available', [
        kit.well('Note', [780, 100], [kit.text('Text', 'You have this booster in your pantry', [720, 70])]) + s.at(0, -190),
        accept('Use'),
      ]),
      s.object('Not Available', [
        kit.well('Note', [780, 100], [
          kit.text('Price', '', [630, 70], 38) + s.at(-40, 0),
          kit.icon('Gem', 'gem', 80) + s.at(325, 0),
        ]) + s.at(0, -190),
        accept('Buy'),
      ]),
    ], close=class + '.OnClose'),
  ]) + s.off + s.with(class, {
    gameOverPopup_new: '..',
    boosterPriceText: 'Price',
  } + fields);

[
  offer('Extra Customers', 'ExtraCustomerPopup', 'Out of Customers', 'plus-customers', promises.customers, parts(
    'extraCustomersCounter', 'extraCustomersCounterText', 'extraCustomersAvailableObject', 'extraCustomersrNotAvailableObject'
  )),
  offer('Extra Time', 'ExtraTimePopup', 'Out of Time', 'plus-time', promises.time, parts(
    'extraTimerCounter', 'extraTimerCounterText', 'extraTimerAvailableObject', 'extraTimerNotAvailableObject'
  )),
  offer('Second Chance', 'SecondChancePopup', 'Rule Broken', 'second-chance', promises.chance, parts(
    'secondChanceCounter', 'secondChanceCounterText', 'secondChanceAvailableObject', 'secondChanceNotAvailableObject'
  ) + { secondChanceAnimation: '.' })
  + kit.springs('./Panel'),
]
