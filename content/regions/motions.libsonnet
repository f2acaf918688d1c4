// How pieces of scenery move. Each motion is given a number that sets its pace apart from its neighbours'.
local anim = import 'lib/anim.libsonnet';

local swing(track, seconds, reach) = track('', anim.swing(seconds, -reach, reach));
local spin(seconds, degrees) = anim.looping(seconds, anim.turn('', [[0, 0, degrees / seconds], [seconds, degrees, degrees / seconds]]));
local paced(seconds, tracks) = function(pace) local length = seconds * (1 + pace * 0.07); anim.looping(length, tracks(length));

{
  drift: paced(26, function(t) swing(anim.moveX, t, 0.7)),
  fly: paced(4, function(t) swing(anim.turn, t, 16) + swing(anim.moveX, t, -0.16) + anim.moveY('', anim.eased([[0, 0], [t * 0.3, 0.16], [t * 0.7, -0.06], [t, 0]]))),
  tug: paced(2.4, function(t) swing(anim.turn, t, 18)),
  sway: paced(5, function(t) swing(anim.turn, t, 1.6)),
  breathe: paced(2.6, function(t) anim.scaleY('', anim.swing(t, 1, 1.035))),
  twinkle: paced(1.7, function(t) anim.scale('', anim.swing(t, 0.55, 1.1))),
  scuttle: paced(3, function(t) swing(anim.moveX, t, 0.12)),
  float: paced(4, function(t) swing(anim.moveX, t, 0.14) + swing(anim.turn, t, 2.5)),
  turn: function(pace) spin(48, -360),
  turnBack: function(pace) spin(48, 360),

  // Up the street, about, and back again.
  drive: paced(18, function(t)
    local at(keys) = anim.eased([[key[0] * t, key[1]] for key in keys]);
    anim.moveX('', at([[0, -2.6], [0.44, 2.6], [0.5, 2.6], [0.94, -2.6], [1, -2.6]]))
    + anim.scaleX('', at([[0, 1], [0.48, 1], [0.5, -1], [0.98, -1], [1, 1]]))
    + anim.moveY('', at([[i / 60, (i % 2) * 0.02] for i in std.range(0, 60)]))),
}
