// The six clips of a figure, as a function of a person of figures/people.libsonnet. A seated body only ever stretches
// and a walking one only ever dips, because the torso ends at the edge of the counter.
local anim = import 'lib/anim.libsonnet';

function(person)
  // An arm's pose: the turns of its shoulder, elbow and wrist, and the hand that it shows.
  local pose(shoulder, elbow, wrist, hand='rest') = { Arm: shoulder, Forearm: elbow, Hand: wrist, hand: hand };
  local hanging(swing, hand='rest') = pose(9 + swing, -24 + swing, 0, hand);
  local resting = pose(14, -87, -10);
  local folded = pose(15, -100, -2);
  local tapping = pose(14, -92, -30);
  local waving(by) = pose(15, -198 + by, by, 'wave');
  local fist(by) = pose(16 + by / 2, -196 + by, 4, 'clench');
  local thumbsUp(by) = pose(13, -134 - by, 30 + by, 'thumb');
  // Narrow shoulders spread their elbows further, so that every pair of palms meets.
  local spread = (0.88 - person.shoulder) * 58;
  local namaste = pose(spread, -110 - spread, -70, 'namaste');

  // Keys are [seconds, pose]. A new hand shows half way to its key.
  local arm(side, keys) =
    std.flatMap(function(bone) anim.turn(side + ' ' + bone, [[key[0], key[1][bone], 0] for key in keys]), ['Arm', 'Forearm', 'Hand'])
    + anim.swap(side + ' Hand', [
      [if i == 0 then 0 else (keys[i - 1][0] + keys[i][0]) / 2, 'figures/' + person.name + '-hand-' + keys[i][1].hand]
      for i in std.range(0, std.length(keys) - 1)
    ]);
  local held(side, armPose) = arm(side, [[0, armPose]]);
  // `count` keys, `step` seconds apart, that go to and fro between two values.
  local alternating(start, step, count, first, second) =
    [[start + i * step, if i % 2 == 0 then first else second] for i in std.range(0, count - 1)];
  local toAndFro(length, times, first, second) = alternating(0, length / times / 2, 2 * times + 1, first, second);

  local feature(name, keys) = anim.swap(name, [[key[0], 'figures/' + std.asciiLower(name) + '-' + key[1]] for key in keys]);
  local blinking(eyes, times) =
    feature('Eyes', [[0, eyes]] + std.flatMap(function(time) [[time, 'shut'], [time + 0.11, eyes]], times));
  local breathing(length, times, by) = anim.scaleY('Body', anim.eased(toAndFro(length, times, 1, 1 + by)));

  local delighted =
    feature('Eyes', [[0, 'happy']]) + feature('Mouth', [[0, person.smile]]) + anim.moveY('Brows', [[0, 0.04]]);

  local furious(length, times) =
    feature('Eyes', [[0, 'angry']]) + feature('Brows', [[0, 'angry']]) + anim.show('Anger Mark', [[0, true]])
    + anim.scale('Anger Mark', anim.eased(toAndFro(length, times, 0.95, 1.3)));

  local striding(step, dip, sway, hand) =
    anim.moveY('Body', [[0, -dip, 1.2], [step / 2, -0.04, 0], [step, -dip, -1.2, 1.2], [step * 1.5, -0.04, 0], [step * 2, -dip, -1.2]])
    + anim.turn('Body', anim.swing(2 * step, -sway, sway))
    + anim.turn('Neck', anim.swing(2 * step, sway * 1.5, -sway * 1.5))
    + arm('Right', toAndFro(2 * step, 1, hanging(-6, hand), hanging(8, hand)))
    + anim.show('Shadow', [[0, false]]);

  local wave =
    arm('Left', [[0, resting], [0.3, resting]] + alternating(0.65, 0.2, 6, waving(12), waving(-12)) + [[2.1, resting]])
    + feature('Mouth', [[0, person.mouth], [0.45, person.smile], [1.95, person.mouth]]);
  local drum =
    arm('Left', [[0, resting]] + alternating(2.4, 0.14, 9, resting, tapping))
    + feature('Mouth', [[0, person.smile], [1.1, person.mouth]]);

  [
    anim.clip(
      'Idle',
      7,
      breathing(7, 3, 0.018) + blinking(person.eyes, [1.3, 3.9, 4.2, 6.3])
      + (if person.waves then wave else drum) + held('Right', folded)
      + anim.turn('Neck', anim.eased([[0, 0], [0.8, -5], [2, -4], [3, 3], [4.4, 3], [5.2, -3], [6.2, -3], [7, 0]]))
      // A glance down at the kitchen, and one at the order.
      + anim.moveY('Face', anim.eased([[0, 0], [2.6, 0], [3, -0.05], [3.9, -0.05], [4.3, 0]]))
      + anim.moveX('Face', anim.eased([[0, 0], [2.6, 0], [3, -0.05], [4.3, -0.05], [5, 0.05], [6.1, 0.05], [6.6, 0]]))
      + anim.moveY('Brows', anim.eased([[0, 0], [0.5, 0.05], [1.4, 0.05], [1.9, 0]])),
      loop=true,
    ),
    anim.clip(
      'Angry',
      3.6,
      furious(3.6, 6) + breathing(3.6, 4, 0.03) + held('Right', pose(15, -98, -4, 'clench'))
      + arm('Left', [[0, resting], [1.2, resting]] + alternating(1.5, 0.11, 9, fist(9), fist(-7)) + [[2.8, resting]])
      + feature('Mouth', [[0, 'frown'], [1.3, 'angry'], [2.7, 'frown']])
      + anim.fade('Flush', anim.eased([[0, 0.4], [1.1, 0.4], [1.6, 1], [2.5, 1], [3.2, 0.4]]))
      + anim.turn('Neck', anim.eased([[0, 3], [1.2, 3]] + alternating(1.5, 0.16, 6, -4, 4) + [[3, 3]]))
      + anim.show('Huff', [[0, false], [2.5, true], [3.2, false]])
      + anim.scale('Huff', [[2.5, 0.2, 5], [2.8, 1.1], [3.05, 1.15], [3.2, 0]]),
      loop=true,
    ),
    anim.clip(
      'Thumbs Up',
      1,
      delighted + breathing(1, 2, 0.045) + held('Right', pose(13, -86, -12))
      + arm('Left', toAndFro(1, 2, thumbsUp(0), thumbsUp(9))) + anim.turn('Neck', anim.eased(toAndFro(1, 2, 6, -6))),
      loop=true,
    ),
    anim.clip(
      'Namaste',
      1.1,
      delighted + held('Left', namaste) + held('Right', namaste) + anim.scaleY('Body', anim.swing(1.1, 1.03, 0.98))
      + anim.moveY('Neck', anim.swing(1.1, 0.02, -0.08)) + anim.moveY('Face', anim.swing(1.1, 0, -0.07)),
      loop=true,
    ),
    anim.clip(
      'Walk',
      0.64,
      striding(0.32, 0.17, 2, 'rest') + arm('Left', toAndFro(0.64, 1, hanging(8), hanging(-6)))
      + feature('Mouth', [[0, person.smile]]),
      loop=true,
    ),
    anim.clip(
      'Walk Angry',
      0.48,
      striding(0.24, 0.22, 3, 'clench') + furious(0.48, 2) + arm('Left', toAndFro(0.48, 2, fist(10), fist(-8)))
      + feature('Mouth', [[0, 'angry']]) + anim.fade('Flush', [[0, 1]])
      + anim.show('Huff', [[0, true]]) + anim.scale('Huff', anim.swing(0.48, 0.7, 1.15)),
      loop=true,
    ),
  ]
