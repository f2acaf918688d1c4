// What stays at the edges of the screen while the map scrolls.
local s = import 'lib/scene.libsonnet';
local places = import 'scenes/map/places.libsonnet';
local currency = import 'ui/currency.libsonnet';
local kit = import 'ui/kit.libsonnet';

s.object('HUD', [
  (import 'scenes/map/lives.libsonnet') + places.lives,
  currency.panel(
    'CurrencyAndLifeHandlerView',
    currency.coins('CurrencyAndLifeHandlerView.OnCoin') + places.coins,
    currency.gems('CurrencyAndLifeHandlerView.OnGems') + places.gems
  ),
  kit.roundButton('Settings', 'cog', 'MainUI.OnSettingView', size=114) + places.settings,
  kit.roundButton('Regions', 'regions', 'LevelSelectionView.OnRegionButton', text='Regions') + places.regions,
  kit.roundButton('Daily', 'tasks', 'DailyTaskUIManger.OnDailyTaskUIButtonClick', text='Daily') + places.daily
  + s.children([kit.tick('Tick', 50) + s.at(46, 42) + kit.pulsing(0.15)]),
  kit.roundButton('Happiness', 'happy', 'HappinessUIButton.OnHappinesButtonClick', 'rani', 'Happiness') + places.happiness
  + s.with('HappinessUIButton'),
  kit.roundButton('Shop', 'shop', 'MainUI.OnInGameShopView', text='Shop') + places.shop,
  kit.roundButton('Free Gems', 'free-gems', 'MainUI.OnFreeGemsTapped', 'indigo', 'Free gems') + places.freeGems,
  (import 'shop/lollipop-button.libsonnet') + places.lollipops,

  // Where rewards fly to.
  s.object('Coins Landing') + places.coins,
  s.object('Gems Landing') + places.gems,
  s.object('Boosters Landing') + places.shop,
]) + s.stretched()
