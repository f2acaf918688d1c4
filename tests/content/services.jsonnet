// No game, only what stands between it and the store and the advertisements.
local s = import 'lib/scene.libsonnet';

{
  'Fixtures/Services': s.scene('Services', [s.holder('AdsControl', 'AdsControl'), s.sprite('Sky', 'title/sky')]),
}
