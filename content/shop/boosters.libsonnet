// The shop's first tab: the no-ads row, and the boosters that gems buy.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local products = import 'services/products.libsonnet';
local parts = import 'shop/parts.libsonnet';
local kit = import 'ui/kit.libsonnet';

local offer(class, name, icon, quantity, gems, description) =
  { class: class, name: name, icon: icon, quantity: quantity, gems: gems, description: description };

local OFFERS = [
  offer('InstantCookShopItemUI', 'Instant Cook', 'instant-cook', 3, 30, 'Everything is <b>cooked at once</b>, for a whole shift.'),
  offer('DoubleCoinsShopItemUI', 'Double Coins', 'double-coins', 3, 45, 'Dishes, tips and combos <b>pay twice</b>, for a whole shift.'),
  offer('BurnProofShopItemUI', 'Burn Proof', 'burn-proof', 3, 24, '<b>Nothing burns</b> however long it waits, for a whole shift.'),
  offer('SoftyIceCreamShopItemUI', 'Soft Cone', 'cone', 3, 36, 'Restores the patience of <b>every waiting customer</b>.'),
  offer('AddMoreCustShopItemUI', '+3 Customers', 'plus-customers', 3, 120, '<b>Three more customers</b> come when the last one has left too soon.'),
  offer('AddMoreTimeShopItemUI', '+30 Seconds', 'plus-time', 3, 120, '<b>Thirty more seconds</b> when the clock has run out.'),
  offer('SecondChanceShopItemUI', 'Second Chance', 'second-chance', 3, 120, 'Carry on with a shift after <b>breaking its rule</b>.'),
];

local NO_ADS_HEIGHT = 112;

// A tap on the picture opens the info panel.
local picture(offer) = kit.pressable('Info', [146, 146], s.image('Face', 'kit/tile-peacock', [186, 186]) + s.children([
  kit.icon('Icon', offer.icon, 108) + s.at(0, 3),
  kit.icon('Lock', 'lock', 92) + s.at(0, 3),
  kit.badge('Info Mark', 'i', 46, 'peacock') + s.at(-58, 56),
  kit.badge('Owned', '0', 58) + s.at(-54, -52),
]), offer.class + '.OnInfo');

local card(offer) = kit.card(offer.name, [378, 220], [
  kit.heading('Name', '', [330, 50], 37) + s.at(0, 78),
  picture(offer) + s.at(-96, -20),
  kit.label('Quantity', '', [170, 60], 50, { color: kit.palette.gold }) + s.at(84, 22),
  kit.priceButton('Get', 'gem', '', offer.class + '.OnBoosterPurchase', [180, 84]) + s.at(84, -52),
]) + s.with('IntTextLerp', { speed: 0.8, curve: anim.easeOut }) + s.with(offer.class, {
  shopPuprchaseGroup: '..',
  boosterName: offer.name,
  boosterDescription: offer.description,
  itemQuantity: offer.quantity,
  itemCostInDiamonds: offer.gems,
  boosterSprite: kit.iconSprite(offer.icon, 272),
  boosterImage: './Info/Face/Icon',
  lockImage: './Info/Face/Lock',
  noOfBoosterAvailableText: './Info/Face/Owned/Label',
  boosterNameText: './Name',
  noOfBoosterToGive: './Quantity',
  buyButton: './Get',
  buyButtonImage: './Get/Face',
  gemsImage: './Get/Face/Icon',
  buyButtonText: './Get/Face/Label',
  intTextLerp: '.',
});

local list =
  s.object('Booster List', std.map(card, OFFERS)) + s.stretched() + { pivot: [0, 0] }
  + s.with('LayoutGroup', { direction: 'GRID', columns: 4, spacing: [14, 8] })
  + s.with('ShopPurchaseGroup', {
    BoosterShopItemGroup: ['./' + offer.name for offer in OFFERS],
    lockSprite: 'kit/icon-lock',
    activeButtonSprite: 'kit/button-leaf',
    activeGemSprite: 'kit/small-gem',
    deactiveButtonSprite: 'kit/button-disabled',
    deactiveGemSprite: 'shop/gem-grey',
  });

local noAds = kit.card('No Ads', [1554, NO_ADS_HEIGHT], colour='indigo', children=[
  kit.icon('Icon', 'no-ads', 124) + s.at(-680, 6),
  kit.sign('Name', 'No Ads', [260, 90], 62) + s.at(-470, 6),
  kit.label('Promise', 'Cook on <b>without advertisement breaks</b>', [780, 70], 36) + s.at(70, 5),
  kit.button('Get', '', 'NoAdPurchase.BuyNoAd', [230, 82]) + s.at(640, 4),
]) + s.at(0, (parts.PAGE[1] - NO_ADS_HEIGHT) / 2) + s.with('NoAdPurchase', {
  productId: products.noAds.id,
  defaultPrice: parts.fallbackPrice(products.noAds),
  buyButtonText: './Get/Face/Label',
  onPurchased: 'InGameShopPopUp.CheckAndLoadNoAdPurchase',
});

{
  contents: [noAds, list],
  // The shop's fields for them.
  fields: { noAdPurchaseItem: 'No Ads', boosterScrollView: 'Booster List', topPosition: [0, -NO_ADS_HEIGHT - 4] },
}
