// Flat pans on which a raw picture fades from the cooked one.
local s = import 'lib/scene.libsonnet';

{
  local kitchen = self,
  local fx = kitchen.fx,

  // The `onPicture` of such a dish, whose `foodCookAlphaAnimation` is then 'Raw'.
  rawOverlay(picture, order=kitchen.order.food + 1, colors=[[0.15, '#FFFFFFFF'], [1, '#FFFFFF00']]):: s.children([
    s.sprite('Raw', kitchen.art(picture), order) + s.off
    + s.with('FoodCookAlphaAnimation', { spriteRenderer: '.', colorToAnimate: colors }),
  ]),

  // The `effects` of a thepla pan.
  theplaPanEffects::
    local steam = 'Particle System - Thepla Smoke';
    local smoke = 'Particle System - Thepla Burning Smoke';
    s.children([fx.steam(steam, width=1.2) + s.at(0, 0.25), fx.blackSmoke(smoke) + s.at(0, 0.3)])
    + s.with('TheplaCookingToolFx', { normalSmoke: './' + steam, burnSmoke: './' + smoke }),
}
