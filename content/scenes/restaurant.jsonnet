// Scene 2: one shift in a restaurant.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local interface = s.canvas('Interface', kit.order.hud, [
  import 'scenes/restaurant/hud.libsonnet',
  import 'scenes/restaurant/broken-rule.libsonnet',
  import 'scenes/restaurant/in-game-tutorial.libsonnet',
  import 'scenes/restaurant/end-of-shift.libsonnet',
  import 'scenes/restaurant/pause.libsonnet',
]) + s.with('RestaurantUI', {
  gameView: './HUD',
  gameOverPopUp: './End of Shift',
  pauseView: './Pause View',
  inGameTutorial: './In-Game Tutorial',
});

{
  'Scenes/2': s.scene(
    'Restaurant',
    [
      interface,
      s.holder('Shift', 'GamePlayManager', { gameResultData: '@Game-Result-Data' }),
      s.holder('Level Generator', 'LevelGenerator', {
        coinsDifficulty: ['@Difficulty-Steps#Step %d' % index for index in std.range(0, 10)],
      }),
    ]
    + (import 'scenes/restaurant/kitchen.libsonnet')
    + (import 'scenes/restaurant/customers.libsonnet')
  ) + s.preloading(['kit', 'fx', 'loading', 'hud', 'kitchen', 'figures']),
}
