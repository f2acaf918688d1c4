// The skeleton that every customer is hung on, as a function of a person of figures/people.libsonnet. Its origin is
// where the waist meets the edge of the counter.
local animations = import 'figures/animations.libsonnet';
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

// A walking figure passes behind the counter; a seated one rests its arms on it.
local WALKING_ORDER = 100;
local SEATED_ORDER = 205;

function(person)
  local own(name, part, order) = s.sprite(name, 'figures/' + person.name + '-' + part, order);
  local shared(name, sprite, order, fields={}) = s.sprite(name, 'figures/' + sprite, order, fields);

  local arm(side, order) = own(side + ' Arm', 'upper-arm', 2) + s.at(person.shoulder, 1.03) + s.children([
    own(side + ' Forearm', 'forearm', order + 1) + s.at(0, -1) + s.children([
      own(side + ' Hand', 'hand-rest', order) + s.at(0, -0.78),
    ]),
  ]);

  local face = s.object('Face', [
    shared('Flush', 'flush', 5, { color: '#FFFFFF00' }),
    shared('Eyes', 'eyes-' + person.eyes, 6),
    shared('Brows', 'brows-' + person.brows, 6, { color: person.hair }) + s.at(0, -0.02),
    shared('Mouth', 'mouth-' + person.mouth, 6) + s.at(0, -person.mouthDrop),
    own('Front', 'front', 7),
  ]) + s.at(0.03, 0);

  local head = s.object('Neck', [
    own('Head', 'head', 4) + s.at(0, 0.75) + s.children(
      [face]
      + (if person.hasBackHair then [own('Back Hair', 'back', 1)] else [])
      + [
        shared('Anger Mark', 'anger-mark', 12) + s.at(0.92, 1.28) + s.turned(-14) + s.off,
        shared('Huff', 'huff', 12) + s.at(-0.88, 0.85) + s.turned(-44) + s.scaled([-0.8, 0.8]) + s.off,
      ]
    ),
  ]) + s.at(0, person.neck);

  s.object(person.name, [
    shared('Shadow', 'shadow', 0) + s.at(0.04, -0.18),
    s.object('Body', [
      own('Torso', 'torso', 3) + s.at(0, -0.19),
      head,
      s.object('Left Side', [arm('Left', 10)]) + s.scaled([-1, 1]),
      arm('Right', 8),
    ]),
  ])
  + s.scaled(person.size) + s.grouped(WALKING_ORDER)
  + anim.animator(animations(person), { blend: 0.16, speed: person.tempo })
  + s.with('CharacterAnimationController')
  + s.with('CustomerCharacter', {
    sk: '.',
    meshResderer: '.',
    characterMovementSpeed: 6,
    characterWalkingSortingOrderIndex: WALKING_ORDER,
    characterReachedSortingOrderIndex: SEATED_ORDER,
    walkAnimation: 'Walk',
    walkangryAnimation: 'Walk Angry',
    smileAnimation: 'Thumbs Up',
    smile1Animation: 'Namaste',
    angryAnimation: 'Angry',
    idelAnimation: 'Idle',
  })
