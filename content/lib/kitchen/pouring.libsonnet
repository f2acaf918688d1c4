// A glass that fills under a tap, afresh each time that it is switched on. Origins are at the foot of the glass. The art
// folder holds 'pour-glass-back', 'pour-drink' and 'pour-stream', which hangs from its origin.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

{
  local kitchen = self,
  local part(name, picture, layer) = s.sprite(name, kitchen.art(picture), kitchen.order.station + layer),

  // The back of the glass, the stream from the height `tapY`, and the drink that rises for `seconds`.
  fillingGlass(name, seconds, tapY)::
    part(name, 'pour-glass-back', 1)
    + s.children([
      part('Stream', 'pour-stream', 2) + s.at(0, tapY) + anim.looping(0.16, anim.scaleX('', anim.swing(0.16, 0.8, 1.1))),
      part('Drink', 'pour-drink', 3),
    ])
    + anim.animator(
      [anim.clip('Fill', seconds, anim.scaleY('Drink', [[0, 0.08], [seconds, 1]]) + anim.scaleX('Drink', [[0, 0.78], [seconds, 1]]))],
      { initial: 'Fill' }
    ),

  // For a drink that has no picture of its own while it is poured.
  glassFront(name):: part(name, 'pour-glass-front', 4),

  // Drops that leap from the surface as it rises to the height `fullY`.
  risingSplash(color, seconds, fullY)::
    kitchen.fx.splash('Splash', color)
    + anim.animator([anim.clip('Rise', seconds, anim.moveY('', [[0, 0.1], [seconds, fullY]]))], { initial: 'Rise' }),

  // Added to a brewing place whose drink, while it brews, is pictured as just the front of its glass.
  pours(seconds, footY, tapY, fullY, color)::
    s.children([
      kitchen.fillingGlass('Pouring', seconds, tapY) + s.at(0, footY) + s.children([kitchen.risingSplash(color, seconds, fullY)]) + s.off,
    ]),
}
