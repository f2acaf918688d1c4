// The managers, which serve the whole run. They are created and started in this order:
// LevelManager must start before DailyTaskManager.
local s = import 'lib/scene.libsonnet';
local products = import 'services/products.libsonnet';

local manager(class, fields={}) = s.holder(class, class, fields);

local newPlayer = {
  v: 1,
  consumableData: {
    pc: 50,
    sc: [100],
    lolipopStorage: 10,
    extra30Secs: 1,
    extra3Cust: 1,
    secondChance: 1,
    instantCook: 2,
    priceDoubler: 2,
    burnProof: 2,
  },
};

[
  s.object('Managers', [
    manager('DataManager'),
    manager('UIManager', { initialUI: '/Persistent UI' }),
    manager('SceneHandler'),
    manager('GameManager'),
    manager('AdsControl'),
    manager('IAPManager', {
      products: [product.id for product in products.gemPacks + [products.specialOffer]],
      nonConsumableProduct: [products.noAds.id],
    }) + s.with('IAPSuccessHandler'),
    manager('SoundManager', { player: '.' })
    + s.with('AudioPlayer', { items: import 'scenes/start/sounds.libsonnet', crossFadeSeconds: 1 }),
    manager('PlayerManager', { defaultDataJSON: std.manifestJsonMinified(newPlayer) }),
    manager('EnergyManager', { energyData: '.' })
    + s.with('EnergyConfig', { maxEnergyAmount: 5, timeToReloadMinute: 20, timeToReloadSecond: 0 }),

    manager('RestaurantManager'),
    manager('LevelManager', { gameResultData: '@Game-Result-Data', regionDataObject: '@Region-Data' }),
    manager('APIHandler'),
    manager('AwsS3'),
    manager('InternetTest'),
    manager('RegionHandler'),
    manager('AssetsManager', { restaurantConfigData: '@Restaurant-Config-Data' }),
    manager('BoostManager', { modakLevel: 20 }),

    manager('TutorialManager'),
    manager('DailyTaskManager', { dailyTaskData: '.', taskLength: 3 })
    + s.with('DailyTaskData', import 'scenes/start/daily-tasks.libsonnet'),
  ]) + s.with('GeneralManager') + s.with('DontDestroyHandler', { notToDestroyObjects: ['.', '/Persistent UI'] }),
]
