// Flat pans on which a raw picture fades from the cooked one.
local s = import 'lib/scene.libsonnet';

{
  local kitchen = self,
  local fx = kitchen.fx,
  local c = kitchen.cue,

  // The `onPicture` of such a dish, whose `foodCookAlphaAnimation` is then 'Raw'.
  rawOverlay(picture, order=kitchen.order.food + 1, colors=[[0.15, '#FFFFFFFF'], [1, '#FFFFFF00']]):: s.children([
    s.sprite('Raw', kitchen.art(picture), order) + s.off
    + s.with('FoodCookAlphaAnimation', { spriteRenderer: '.', colorToAnimate: colors }),
  ]),

  // The `effects` of a thepla pan.
  theplaPanEffects::
    local steam = 'Particle System - Thepla Smoke';
    local smoke = 'Particle System - Thepla Burning Smoke';
    local normalSmoke = './' + steam, burnSmoke = './' + smoke;
    local clearPan = [c.burnColour(false), c.stop(normalSmoke), c.stop(burnSmoke)];
    s.children([fx.steam(steam, width=1.2) + s.at(0, 0.25), fx.blackSmoke(smoke) + s.at(0, 0.3)])
    + s.with('TheplaCookingToolFx', {
      normalSmoke: normalSmoke,
      burnSmoke: burnSmoke,
      // The cooked picture lies under the raw overlay from the start.
      onCookingStart: [c.burnColour(false), c.squeeze, c.cookedPicture, c.overlay(true), c.play(normalSmoke), c.stop(burnSmoke)],
      onCooked: [c.burnColour(true), c.squeeze, c.overlay(false)],
      onBurnt: [c.stop(normalSmoke), c.play(burnSmoke)],
      onThrowInDustbinFx: clearPan,
      onItemPlateServed: clearPan + [c.squeeze],
    }),
}
