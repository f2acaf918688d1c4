// The row of gem packs, for the map's shop and for the end of a shift.
local s = import 'lib/scene.libsonnet';
local products = import 'services/products.libsonnet';
local parts = import 'shop/parts.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local CARD = [294, 520];
local WINDOW = [266, 280];
local COLOURS = ['peacock', 'leaf', 'marigold', 'purple', 'rani'];

local packs = products.gemPacks;
local nameOf(index) = 'Gem Pack ' + (index + 1);
local gemsForMoney(pack) = pack.gems / std.parseJson(pack.price);
// How many more gems the money buys than in the smallest pack.
local bonusPercent(pack) = std.floor(100 * gemsForMoney(pack) / gemsForMoney(packs[0])) - 100;

local card(index, pack) = kit.card(nameOf(index), CARD, [
  kit.card('Window', WINDOW, colour=COLOURS[index], children=[
    parts.shine(WINDOW),
    s.image('Heap', pack.picture) + s.scaled(0.92),
    effects.twinkle('Twinkle', [200, 200], { emissionRate: 1 + index }),
  ]) + s.at(0, 106),
  kit.icon('Gem', 'gem', 68) + s.at(-82, -78),
  kit.text('Quantity', '', [160, 80], 60) + s.at(34, -78),
  kit.button('Get', '', 'IAPItemPurchace.OnIAPBuy', [250, 104]) + s.at(0, -182),
] + (if index == 0 then [] else [parts.seal('+' + bonusPercent(pack) + '%') + s.scaled(0.9) + s.at(96, 226)]))
+ s.with('IAPItemPurchace', {
  iapItemId: pack.id,
  itemQuantity: pack.gems,
  itemPrice: std.parseJson(pack.price),
  itemSprite: pack.picture,
  priceButtonText: 'Get/Face/Label',
  itemQuantityText: './Quantity',
});

{
  row: s.row('Packs', 18, std.mapWithIndex(card, packs)),
  // The field of a panel that holds the row.
  listed: { iapItemPurchaseList: ['Packs/' + nameOf(index) for index in std.range(0, std.length(packs) - 1)] },
}
