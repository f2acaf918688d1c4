// A screen that opens a gift: the box drops in and waits, bursts at a tap, and its rewards rise into a row.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local BOX_Y = -60;
local onCue = { playOnEnable: false };

local lid(name) = s.image(name, 'map/big-gift-lid') + s.at(0, 109);
local box = s.object('Box', [s.image('Body', 'map/big-gift-box') + s.at(0, -101), lid('Lid')]) + s.at(0, BOX_Y);

local reward(name, x, size) = kit.picture(name, 'kit/big-coin', size) + s.at(x, 20) + s.children([
  kit.label('Amount', 'x1', [size + 30, size * 0.35], std.floor(size * 0.27)) + s.at(0, -size * 0.7),
  effects.twinkle('Trail', [120, 120], { emissionRate: 50, lifetime: [0.3, 0.6], worldSpace: true }) + s.off,
]);

local hidden = anim.show('Rewards', [[0, false]]) + anim.show('Flying Lid', [[0, false]]);
local dropIn(class) = anim.clip(
  'Reward In Animation',
  0.9,
  hidden
  + anim.moveY('Box', [[0, 1150, 0], [0.45, 0, -5000, 700], [0.62, 50, 0], [0.78, 0, -600, 0]])
  + anim.scaleY('Box', anim.eased([[0.42, 1.08], [0.5, 0.8], [0.64, 1.05], [0.85, 1]]))
  + anim.scaleX('Box', anim.eased([[0.42, 0.94], [0.5, 1.18], [0.64, 0.97], [0.85, 1]]))
  + anim.scale('Ribbon', [[0, 0, 0], [0.3, 0, 0], [0.6, 1.1, 0], [0.75, 1, 0]]),
  next='Gift Box Animation',
  events=[[0.45, class + '.PlayOnHit']],
);
local wait = anim.clip(
  'Gift Box Animation',
  1.4,
  hidden
  + anim.turn('Box', anim.eased([[0.4, 0], [0.52, 5], [0.66, -5], [0.8, 3], [0.94, 0]]))
  + anim.moveY('Lid', anim.eased([[0.4, 0], [0.6, 26], [0.9, 0]])),
  loop=true,
);
local rise(slot, item) =
  local start = 0.05 * slot;
  anim.moveX(item.name, [[start, -item.position[0], 0], [start + 0.4, 0, 0]])
  + anim.moveY(item.name, anim.eased([[start, BOX_Y - 20], [start + 0.22, 110], [start + 0.45, 0]]))
  + anim.scale(item.name, anim.eased([[start, 0], [start + 0.3, 1.15], [start + 0.45, 1]]));
local reveal(items) = anim.clip(
  'Item Reveal Animation',
  0.7,
  anim.show('Rewards', [[0, true]])
  + anim.show('Flying Lid', [[0, true], [0.4, false]])
  + anim.moveY('Flying Lid', [[0, 0, 3000], [0.4, 900, 1200]])
  + anim.turn('Flying Lid', [[0, 0], [0.4, 50]])
  + std.flattenArrays(std.mapWithIndex(rise, items)),
);

{
  // One reward's picture. Parts: Amount, Trail.
  reward:: reward,

  // `rewards` is an object named Rewards that holds them; `class` is a GiftReveal, and `fields` are its own.
  screen(title, rewards, class, fields, veil=kit.dim()):: s.object('Gift Screen', [
    veil,
    effects.halo('Halo', 1100) + s.at(0, BOX_Y / 2),
    effects.twinkle('Gift Aura', [640, 640], onCue) + s.at(0, BOX_Y),
    kit.ribbon('Ribbon', title, 760) + s.at(0, 380),
    box,
    lid('Flying Lid') + s.at(0, BOX_Y + 109),
    rewards,
    effects.sparkleBurst('Hit Wave', 420, onCue) + s.at(0, BOX_Y - 220),
    effects.confetti('Blast', onCue) + s.at(0, BOX_Y),
    effects.twinkle('Blast Aura', [1500, 420], onCue { emissionRate: 16 }),
    s.object('Prompt', [kit.label('Tap To Continue', 'Tap to continue', null, 52) + s.at(0, -420) + kit.pulsing()])
    + s.stretched() + s.with('CanvasGroup', { alpha: 0 }) + s.with('ButtonSound')
    + s.with('Button', { onClick: class + '.OnTapToContinue', interactable: false }),
  ])
  + s.stretched() + s.layered(kit.order.reward) + s.tappable() + s.with('CanvasGroup') + kit.holdsMapStill
  + anim.animator([dropIn(class), wait, reveal(rewards.children)], { initial: dropIn(class).name })
  + s.with(class, {
    mainAnimator: '.',
    mainAlphaGroup: '.',
    blackBG: 'Dim',
    inAlpha: [[0, '#FFFFFF00'], [1, '#FFFFFF']],
    giftBox: 'Box',
    hitBlastWave: 'Hit Wave',
    giftAura: 'Gift Aura',
    itemBlast: 'Blast',
    itemBlastAura: 'Blast Aura',
    tapToContinueButton: 'Prompt',
    tapToContinueCanvasGroup: 'Prompt',
    tapToContinueShowCurve: anim.easeInOut,
    tapToContinueShowSpeed: 0.3,
    itemMoveCurve: anim.easeIn,
    itemScaleCurve: [[0, 0, -1], [0.25, -0.15, 0], [1, 1, 3]],
    itemMoveSpeed: 0.8,
  } + fields),
}
