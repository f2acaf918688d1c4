// The muffins and the achievements, which no scene of the game places, each with the few managers it needs.
local s = import 'lib/scene.libsonnet';
local achievements = import 'shop/achievements.libsonnet';
local muffins = import 'shop/muffins.libsonnet';
local kit = import 'ui/kit.libsonnet';

local manager(class, fields={}) = s.holder(class, class, fields);
local player = {
  v: 1,
  consumableData: { pc: 50, sc: [100], lolipopStorage: 10 },
};

local managers = [
  manager('DataManager'),
  manager('SoundManager', { player: '.' })
  + s.with('AudioPlayer', { items: import 'scenes/start/sounds.libsonnet' }),
];

// The next version of the game drops two achievements of the table and adds one.
local shipped = (import 'shop/achievements.jsonnet')['Achievements/Achievement-Data'];
local nextTable = achievements.table([entry for entry in shipped.achievementElements if !std.member([7, 8], entry[0])] + [
  [30, achievements.element('COLLECT_COINS', 'Coin Collector', 'Collect %d coins', [100, 500, 1000], [5, 10, 20])],
]);

local achievementScene(name, table) = s.scene(name, managers + [
  manager('AchievementManager', { achievementData: table }),
  s.sprite('Sky', 'title/sky'),
  s.canvas('Interface', kit.order.hud, achievements.all()),
]);

{
  'Fixtures/Muffins': s.scene('Muffins', managers + [
    manager('PlayerManager', { defaultDataJSON: std.manifestJsonMinified(player) }),
    manager('RestaurantManager'),
    manager('LevelManager', { gameResultData: '@Game-Result-Data', regionDataObject: '@Region-Data' }),
    manager('BoostManager', { modakLevel: 20 }),
    muffins.system,
    s.sprite('Sky', 'title/sky'),
    s.canvas('Interface', kit.order.hud, [
      muffins.button + s.anchored(0, 1) + s.at(140, -150),
      muffins.claim,
      muffins.upgrade,
      muffins.take,
    ]),
  ]),

  'Fixtures/Achievements': achievementScene('Achievements', '@Achievements/Achievement-Data'),
  'Fixtures/Achievements Next': achievementScene('Achievements Next', '@Fixtures/Achievement-Data-Next'),
  'Fixtures/Achievement-Data-Next': nextTable,
}
