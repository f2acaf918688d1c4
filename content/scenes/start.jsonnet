// The start scene: the managers, the interface that outlives it, and the title.
local s = import 'lib/scene.libsonnet';

{
  'Scenes/0': s.scene('Start', (import 'scenes/start/managers.libsonnet') + [
    import 'scenes/start/persistent.libsonnet',
    import 'scenes/start/title.libsonnet',
  ]) + s.preloading(['kit', 'fx', 'loading']),
}
