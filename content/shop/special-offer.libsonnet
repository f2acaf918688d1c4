// The special offer: its poster on the shop's third tab, and the popup that sells it.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local products = import 'services/products.libsonnet';
local parts = import 'shop/parts.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local BUNDLE = [
  { field: 'noOfGems', icon: 'gem', count: 200 },
  { field: 'noOfCoins', icon: 'coin', count: 2000 },
  { field: 'noInstantCookBooster', icon: 'instant-cook', count: 5 },
  { field: 'noPriceDoublerBooster', icon: 'double-coins', count: 5 },
  { field: 'noBurnProofBooster', icon: 'burn-proof', count: 5 },
  { field: 'noAddMoreCustomerBooster', icon: 'plus-customers', count: 2 },
  { field: 'noAddMoreTimerBooster', icon: 'plus-time', count: 2 },
  { field: 'noOfSofty', icon: 'cone', count: 5 },
];
local POSTER = [1540, 550];
local SHOWCASE = [520, 560];

local poster = kit.card('Poster', POSTER, colour='purple', children=[
  parts.shine(POSTER, -430),
  effects.glow('Glow', 640) + s.at(-430, 0),
  s.image('Hamper', 'shop/hamper') + s.at(-430, 8) + kit.bobbing(8),
  effects.twinkle('Twinkle', [520, 420]) + s.at(-430, 0),
  kit.sign('Name', 'Festival Hamper', [800, 120], 86) + s.at(300, 180),
  kit.label('Promise', '<b>Gems</b>, <b>coins</b> and <b>six kinds of booster</b> in one basket', [840, 60], 34) + s.at(300, 88),
  kit.card('Shelf', [850, 134], [s.row('Goods', 6, [kit.icon(item.icon, item.icon, 96) for item in BUNDLE]) + s.at(0, 4)]) + s.at(300, -26),
  s.object('Pulse', [
    kit.playButton('Special Offer', 'See Offer', { call: 'SpecialOfferHandler.ShowView', target: 'Special Offer Popup' }, [460, 120]),
  ]) + s.at(300, -178) + kit.pulsing(0.04),
]);

local placeOf(index) = s.at(10 + index % 4 * 172, if index < 4 then 180 else -20);

local goods(index, item) = kit.card(item.icon, [160, 176], [
  kit.icon('Icon', item.icon, 116) + s.at(0, 18),
  kit.pill('Count', 'x' + item.count, [130, 48], 'rani') + s.at(0, -66),
]) + placeOf(index);

// Unseen until they fly, from the goods to the map's shop button.
local flier(index, item) = s.image(item.icon, kit.iconSprite(item.icon), null, { color: '#FFFFFF00' }) + placeOf(index);
local fliers =
  s.object('Fliers', std.mapWithIndex(flier, BUNDLE)) + s.with('LerpMultipleImages', {
    images: ['./' + item.icon for item in BUNDLE],
    shopIcon: 'Boosters Landing',
    animationCurve: anim.easeInOut,
    scaleCurve: anim.easeIn,
    maximumScale: 0.6,
    iconGradient: [[0, '#FFFFFF00'], [0.05, '#FFFFFF'], [0.85, '#FFFFFF'], [1, '#FFFFFF00']],
    speed: 0.7,
    waitTimeForEach: 0.12,
    waitTimeForAnimation: 0.8,
  });

local spray(name, sprite) = effects.fountain(name, sprite, { playOnEnable: false }) + s.at(-370, 0);

local popup = kit.popup('Special Offer Popup', 'Special Offer', [1360, 720], close='SpecialOfferHandler.OnClose', order=kit.order.overPopup, y=-50, children=[
  kit.card('Showcase', SHOWCASE, colour='purple', children=[
    parts.shine(SHOWCASE),
    s.image('Hamper', 'shop/hamper') + s.scaled(0.88) + kit.bobbing(8),
    effects.twinkle('Twinkle', [440, 440]),
  ]) + s.at(-360, -14),
  s.object('Goods', std.mapWithIndex(goods, BUNDLE)) + s.at(10, 0),
  kit.button('Get', '', 'SpecialOfferHandler.OnSpecialOfferBuy', [400, 130]) + s.at(278, -224),
  spray('Coin Spray', 'fx/coin'),
  spray('Gem Spray', 'fx/gem'),
  fliers + s.at(10, 18) + s.layered(kit.order.flight),
]) + parts.showsCounters + s.with('SpecialOfferHandler', {
  offerID: products.specialOffer.id,
  offerPrice: parts.fallbackPrice(products.specialOffer),
  buyButtonPrice: './Panel/Get/Face/Label',
  buyButton: './Panel/Get',
  closeButton: './Panel/Close',
  coinAnimation: 'Coin Spray',
  gemsAnimation: 'Gem Spray',
  lerpMultipleImages: 'Fliers',
} + { [item.field]: item.count for item in BUNDLE });

{ poster: poster, popup: popup }
