// The interface that survives every scene switch.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local ads = import 'scenes/start/ads.libsonnet';
local loading = import 'scenes/start/loading.libsonnet';
local kit = import 'ui/kit.libsonnet';

s.canvas('Persistent UI', kit.order.persistent, [
  s.object('Common') + s.stretched(),
  ads.overlay,
  ads.message,
  loading.curtain,
  loading.withBar,
  import 'scenes/start/offline.libsonnet',
])
+ s.with('AnimationManager', { curveObjectScale: anim.overshoot, curvePopUpShow: anim.overshoot })
+ s.with('InitalUI', {
  loadingView: './Loading',
  internetFailPopUp: './Offline Popup',
  adsMessagePopUp: './No Advertisement',
  LoadingView: './Advertisement Loading',
  commonUIParent: './Common',
  adLoadingTime: 0.6,
})
