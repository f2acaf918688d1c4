// The main panel of a purchase: the item at its three levels, what the next one changes, and its price.
local s = import 'lib/scene.libsonnet';
local benefits = import 'scenes/upgrades/benefits.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [1120, 760];
local PANEL_Y = -62;
local BUTTON_Y = -262;
local STEP_SPACING = 340;
local CARD = [256, 256];

local step(level) = s.object('Step ' + level, [
  kit.well('Later', CARD),
  kit.card('Owned', CARD, [kit.tick('Tick', 56) + s.at(116, 116)]),
  s.object('Offered', [
    effects.halo('Halo', 500),
    kit.card('Card', [CARD[0] + 24, CARD[1] + 24], colour='marigold'),
    effects.glow('Light', 330, '#FFFFFF'),
    kit.pill('Next', 'Next', [130, 42], 'leaf') + s.at(0, 138),
  ]),
  s.image('Picture', null, [214, 190], { preserveAspect: true }) + s.at(0, 6),
  s.object('Stars', [kit.icon('Star', 'star', 60) + s.at(56 * (star - level / 2), 0) for star in std.range(0, level)]) + s.at(0, -126),
]) + s.at(STEP_SPACING * (level - 1), 0)
+ s.with('UpgradeStep', { picture: './Picture', ownedLook: './Owned', offeredLook: './Offered', laterLook: './Later' });

local arrow(x) = s.image('Arrow', 'upgrade-shop/arrow', [50, 44]) + s.at(x, 0);

local priceLabel = kit.label('Price', '', [130, 80], 50) + s.at(178, 8);

// Hangs from the button's foot when the coins are short.
local mixedPayment = s.object('Payment', [
  kit.plate('Plate', [540, 70]),
  kit.text('Caption', 'You pay', [140, 50], 32) + s.at(-176, 0),
  kit.icon('Coin', 'coin', 50) + s.at(-76, 0),
  kit.text('Coins', '', [96, 50], 38) + s.at(2, 0),
  kit.text('Plus', '+', [30, 50], 40) + s.at(72, 0),
  kit.icon('Gem', 'gem', 52) + s.at(126, 0),
  kit.text('Gems', '', [80, 50], 38) + s.at(196, 0),
]) + s.at(0, -108);

local button = kit.blankButton('Upgrade', 'ShopUpgradePopUp.OnUpgrade', [560, 124], children=[
  kit.label('Label', 'Upgrade', [250, 80], 52) + s.at(-112, 8),
  kit.icon('Coin', 'coin', 76) + s.at(70, 8),
  s.object('In Coins', [priceLabel]),
  s.object('In Coins And Gems', [priceLabel, mixedPayment]),
]);

kit.popup('Offer', '', SIZE, close='ShopUpgradePopUp.OnClose', y=PANEL_Y, ribbonWidth=560, children=[
  s.object('Steps', [step(level) for level in [0, 1, 2]] + [arrow(-STEP_SPACING / 2), arrow(STEP_SPACING / 2)]) + s.at(0, 146),
  benefits.changes + s.at(0, -104),
  button + s.at(0, BUTTON_Y),
])
