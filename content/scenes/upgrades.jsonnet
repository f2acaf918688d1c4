// Scene 3: the upgrade shop, and the templates that all shops share. lib/shop.libsonnet makes each restaurant's own.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local currency = import 'ui/currency.libsonnet';
local kit = import 'ui/kit.libsonnet';

local lantern(x, seconds) =
  s.image('Lantern', 'upgrade-shop/lantern', [220, 400]) + { pivot: [0.5, 1] } + s.at(x, 480)
  + anim.looping(seconds, anim.turn('', anim.swing(seconds, -2.5, 2.5)));

{
  'Scenes/3': s.scene('Upgrades', [
    s.canvas('Interface', kit.order.hud, [
      s.holder('Shop Loader', 'ShopLoader'),
      lantern(-1030, 3.4),
      lantern(1030, 3.9),
      s.object('Sign', [
        s.image('Band', 'kit/ribbon', [640, 140]),
        kit.sign('Title', 'Upgrades', [340, 90], 60, { outline: 5, outlineColor: '#6E1238' }) + s.at(0, 9),
      ]) + s.anchored(0.5, 1) + s.at(0, -68) + s.scaled(0.92),
      kit.roundButton('Back', 'back', 'UpgradeUI.OnBackButton', size=114) + s.anchored(0, 1) + s.at(84, -70),
      // Above the popups, where a buyer needs them.
      currency.panel(
        'ShopCurrencyPanel',
        currency.coins() + s.anchored(1, 1) + s.at(-452, -62),
        currency.gems() + s.anchored(1, 1) + s.at(-138, -62)
      ) + s.layered(kit.order.reward),
      import 'scenes/upgrades/purchase.libsonnet',
      import 'scenes/upgrades/lock-popup.libsonnet',
    ])
    + s.with('UpgradeUI', { shopUpgradePopup: 'Purchase', lockItemPopup: 'Lock Popup', backButton: 'Back' }),
  ]) + s.preloading(['kit', 'fx', 'loading', 'upgrade-shop']),

  // These two are placed as they will stand on an item.
  'Shops/ShopItem-UpgradeValue':
    s.image('Price', 'upgrade-shop/price-green') + s.at(0, -214) + s.children([
      kit.icon('Coin', 'coin', 52) + s.at(-56, 2),
      kit.label('Cost', '', [104, 56], 38) + s.at(26, 3),
    ])
    + s.with('ShopItemUpgradeValue', {
      upgradeImage: '.',
      costText: 'Cost',
      availableUpgradeCostSprite: 'upgrade-shop/price-green',
      unavailableUpgradeCostSprite: 'upgrade-shop/price-grey',
    }),

  'Shops/ShopRecommendationTag':
    s.object('Recommended', [
      s.object('Badge', [
        s.image('Rosette', 'upgrade-shop/rosette'),
        kit.icon('Thumb', 'like', 56) + s.at(0, 5),
        kit.pill('Caption', 'Best buy', [118, 34], 'saffron') + s.at(0, -42),
      // It reaches right from the corner where the shop puts it, so that it stays within the narrowest item's alcove,
      // and under the stars of its upgrade level.
      ]) + s.at(40, 92) + s.scaled(0.86) + s.turned(8) + kit.pulsing(0.08),
    ]) + s.at(-100, -52) + s.off,
}
