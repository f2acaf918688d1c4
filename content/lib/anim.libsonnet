// Curves, and the clips of animators. Keys are [seconds, value] pairs:
//
//   anim.animator([anim.clip('Wave', 1, anim.turn('Arm', [[0, 0], [0.5, 40], [1, 0]]) + anim.fade('', ...), loop=true)])
{
  local anim = self,

  // Curves from (0, 0) to (1, 1).
  linear:: [[0, 0], [1, 1]],
  easeIn:: [[0, 0, 0], [1, 1, 2]],
  easeOut:: [[0, 0, 2], [1, 1, 0]],
  easeInOut:: [[0, 0, 0], [1, 1, 0]],
  overshoot:: [[0, 0, 3], [0.6, 1.12, 0], [1, 1, 0]],
  // Curves that come back to 0.
  pulse:: [[0, 0, 0], [0.5, 1, 0], [1, 0, 0]],
  hop:: [[0, 0, 4], [0.5, 1, 0], [1, 0, -4]],

  // Keys that come to rest at each one, the ends included, so that a loop has no jolt.
  eased(keys):: [[key[0], key[1], 0] for key in keys],
  // One swing from `from` to `to` and back.
  swing(seconds, from, to):: [[0, from, 0], [seconds / 2, to, 0], [seconds, from, 0]],

  // Each gives a list of tracks. The target is the name of an object below the animator, or '' for its own.
  // Moves and turns add to the rest pose; scales multiply it.
  track(target, property, keys):: [{ target: target, property: property, keys: keys }],
  moveX(target, keys):: anim.track(target, 'X', keys),
  moveY(target, keys):: anim.track(target, 'Y', keys),
  turn(target, keys):: anim.track(target, 'ROTATION', keys),
  scaleX(target, keys):: anim.track(target, 'SCALE_X', keys),
  scaleY(target, keys):: anim.track(target, 'SCALE_Y', keys),
  scale(target, keys):: anim.scaleX(target, keys) + anim.scaleY(target, keys),
  // The alpha of the target's canvas group or, without one, of its picture or text.
  fade(target, keys):: anim.track(target, 'ALPHA', keys),
  fill(target, keys):: anim.track(target, 'FILL', keys),
  // Keys are [seconds, true or false].
  show(target, keys):: anim.track(target, 'ACTIVE', [[key[0], if key[1] then 1 else 0] for key in keys]),
  // Keys are [seconds, sprite].
  swap(target, keys):: [{
    target: target,
    property: 'SPRITE',
    keys: std.mapWithIndex(function(index, key) [key[0], index], keys),
    sprites: [key[1] for key in keys],
  }],

  // Events are [seconds, call] pairs.
  clip(name, length, tracks, loop=false, next='', events=[])::
    { name: name, length: length, tracks: tracks, loop: loop, next: next, events: [{ time: e[0], call: e[1] } for e in events] },
  // Adds an animator to an object.
  animator(clips, fields={}):: { components+: [{ class: 'Animator', clips: clips } + fields] },
  // Adds an animator that plays one clip for as long as the object is on.
  looping(length, tracks, realTime=false)::
    anim.animator([anim.clip('Loop', length, tracks, loop=true)], { initial: 'Loop', realTime: realTime }),
}
