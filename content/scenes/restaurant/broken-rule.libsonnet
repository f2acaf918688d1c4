// The veil, ring and message around the HUD's rule icon when it flies to what broke the rule.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

s.object('Broken Rule', [
  s.image('Veil', 'kit/white') + s.stretched() + s.tappable() + s.off,
  s.image('Ring', 'hud/alarm-ring') + kit.pulsing(0.12, 0.45) + s.off,
  kit.sign('Message', '', [460, 110], 84) + s.off,
]) + s.stretched() + s.layered(kit.order.hud + 10) + s.with('SpecialConstraintAnimation', {
  speed: 0.5,
  waitTime: 1,
  startScale: 0.6,
  endScale: 1.15,
  moveCurve: anim.easeInOut,
  scaleCurve: anim.overshoot,
  bgAlphaAnimation: [[0, '#1E103000'], [1, '#1E103090']],
  textAlphaAnimation: [[0, '#FFFBEA00'], [0.5, '#FFFBEA00'], [1, '#FFFBEA']],
  blackBG: './Veil',
  highlightCircle: './Ring',
  text: './Message',
  textOffset: 1.9,
  constaintIcon: '../HUD/Rule/Rule Icon',
})
