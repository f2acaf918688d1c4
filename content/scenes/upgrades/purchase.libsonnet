// The four panels of the shop's purchase popup.
local s = import 'lib/scene.libsonnet';
local benefits = import 'scenes/upgrades/benefits.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local CLOSE = 'ShopUpgradePopUp.OnClose';

local share(name, heap) = kit.well(name, [310, 250], [
  kit.picture('Heap', heap, 190) + s.at(0, 34),
  kit.label('Amount', '', [260, 70], 58) + s.at(0, -78),
]);

local topUp = kit.popup('Top-up', 'Not Enough Coins', [900, 740], close=CLOSE, y=-50, children=[
  kit.garlands([900, 740]),
  kit.heading('Item', '', [560, 70], 56) + s.at(0, 258),
  kit.counter('Saved', 'coin', '', [320, 70]) + s.at(10, 176),
  kit.text('Message', 'Make up the rest with <b>gems</b>?', [720, 56], 38) + s.at(0, 96),
  share('Coin Share', 'kit/coins-2') + s.at(-170, -72),
  share('Gem Share', 'kit/gems-2') + s.at(170, -72),
  kit.button('OK', 'OK', 'ShopUpgradePopUp.OnNotEnoughCurrencyPopOkButton', [300, 110]) + s.at(0, -274),
]);

local noGems = kit.popup('No Gems', 'Not Enough Gems', [860, 620], close=CLOSE, y=-40, children=[
  kit.garlands([860, 620]),
  kit.picture('Gems', 'kit/gems-3', 230) + s.at(0, 120),
  kit.body('Message', "You don't have enough gems.\nWin a few shifts and come back!", [720, 120], 40) + s.at(0, -56),
  kit.button('OK', 'OK', CLOSE) + s.at(0, -202),
]);

local fullyUpgraded = kit.popup('Fully Upgraded Popup', '', [920, 740], close='FullyUpgradeItemPopup.OnClose', y=-50, children=[
  kit.garlands([920, 740]),
  effects.halo('Halo', 520) + s.at(0, 184),
  s.image('Picture', null, [300, 220], { preserveAspect: true }) + s.at(0, 190),
  s.object('Stars', [kit.icon('Star', 'star', 72) + s.at(70 * star, 0) for star in [-1, 0, 1]]) + s.at(0, 66),
  kit.heading('Message', 'Fully upgraded!', [600, 70], 52) + s.at(0, -6),
  benefits.amounts + s.at(0, -126),
  kit.button('Great', 'Great!', 'FullyUpgradeItemPopup.OnGreat', [300, 110]) + s.at(0, -274),
]) + s.with('FullyUpgradeItemPopup', {
  itemName: 'Title',
  itemImage: 'Picture',
  timeUpgrade: 'Time',
  servingsUpgrade: 'Servings',
  coinsUpgrade: 'Earnings',
  timeText: 'Time/Amount',
  dishText: 'Servings/Amount',
  coinText: 'Earnings/Amount',
});

s.object('Purchase', [import 'scenes/upgrades/offer.libsonnet', topUp, noGems, fullyUpgraded]) + s.stretched()
+ s.with('ShopUpgradePopUp', {
  mainPopup: './Offer',
  notEnoughCurrencyPopUp: './Top-up',
  noGemsPopup: './No Gems',
  mainViewAnimation: './Offer',
  noCurrencyViewAnimation: './Top-up',
  noGemsViewAnimation: './No Gems',
  fullyUpgradeItemAnimation: './Fully Upgraded Popup',
  fullyUpgradeItemPopup: './Fully Upgraded Popup',

  itemNameText: './Offer/Panel/Ribbon/Title',
  steps: ['Step 0', 'Step 1', 'Step 2'],
  timeUpgrade: './Offer/Panel/Benefits/Time',
  servingsUpgrade: './Offer/Panel/Benefits/Servings',
  coinsUpgrade: './Offer/Panel/Benefits/Earnings',
  coinCostObj: 'In Coins',
  totalcoinCostTextInCoin: 'In Coins/Price',
  coinsAndGemsCostObj: 'In Coins And Gems',
  totalCoinCostTextInGems: 'In Coins And Gems/Price',
  remainingCoinCostTextInGems: 'Payment/Coins',
  itemGemCostText: 'Payment/Gems',
  upgradeButton: './Offer/Panel/Upgrade',

  itemName: './Top-up/Panel/Item',
  text1: 'Saved/Amount',
  coinText: 'Coin Share/Amount',
  gemText: 'Gem Share/Amount',
})
