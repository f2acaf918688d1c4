// Scene 1: the level map. The interface comes first, as the map's checker reads what the lives and the daily reward leave.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

{
  'Scenes/1': s.object('Map', [
    import 'scenes/map/camera.libsonnet',
    s.canvas('Interface', kit.order.hud, [
      import 'scenes/map/hud.libsonnet',
      import 'scenes/map/key-popups.libsonnet',
      import 'scenes/map/no-job-popup.libsonnet',
      import 'scenes/map/level-popup.libsonnet',
      import 'scenes/map/no-lives-popup.libsonnet',
      import 'scenes/map/daily/tasks.libsonnet',
      import 'scenes/map/daily/happiness.libsonnet',
      import 'shop/shop.libsonnet',
      (import 'shop/free-gems.libsonnet').afterShop,
      import 'shop/lollipop-popups.libsonnet',
      import 'ui/popups/settings.libsonnet',
      import 'ui/popups/quit.libsonnet',
      import 'ui/popups/reward.libsonnet',
      import 'ui/popups/developer.libsonnet',
      import 'scenes/map/run-time-popups.libsonnet',
    ]) + (import 'scenes/map/main-ui.libsonnet'),
    import 'scenes/map/level-map.libsonnet',
  ]) + s.preloading(['kit', 'fx', 'loading', 'map', 'daily', 'shop']),
}
