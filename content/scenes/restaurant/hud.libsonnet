// The heads-up display. Each group hangs from the top edge of the screen.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local frame(width) = s.image('Frame', 'hud/frame', [width + 28, 108]);

// ---- Left: the limit, and the level boosters in force

local limit = s.object('Limit', [
  frame(200),
  s.image('Medallion', 'hud/medallion') + s.at(-86, 0),
  kit.icon('Icon', 'customer', 76) + s.at(-86, 1),
  kit.text('Count', '', [110, 70], 52) + s.at(24, 0),
]) + s.anchored(0, 1) + s.at(170, -62);

local inForce(name, icon) = s.image(name, 'hud/medallion-cream', [96, 96]) + s.children([kit.icon('Icon', icon, 70)]);

local levelBoosters = s.row('Level Boosters', -12, [
  inForce('Instant Cook', 'instant-cook'),
  inForce('Burn Proof', 'burn-proof'),
  inForce('Double Coins', 'double-coins'),
], { alignment: [0, 0.5] }) + s.sized(270, 96) + s.anchored(0, 1) + s.at(415, -62);

// ---- Middle: the combo meter, the target and the special rule

local combo = s.object('Combo', [
  s.image('Frame', 'hud/combo-frame'),
  s.image('Progress', 'hud/combo-pips', null, { fillMethod: 'HORIZONTAL', fillAmount: 0 }) + s.at(44, -1),
  s.image('Window', 'hud/combo-window', null, { fillMethod: 'HORIZONTAL', fillAmount: 0 }) + s.at(44, -18),
]) + s.anchored(0.5, 1) + s.at(0, -112);

local target = s.object('Target', [
  frame(520),
  s.image('Track', 'hud/bar-track', [444, 48]) + s.at(19, 0),
  s.image('Fill', 'hud/bar-fill', null, { fillMethod: 'HORIZONTAL', fillAmount: 0 }) + s.at(19, 0),
  kit.label('Progress', '', [380, 50], 34) + s.at(24, 1),
  s.image('Medallion', 'hud/medallion-cream', [140, 140]) + s.at(-244, -2),
  kit.icon('Icon', 'coin', 96) + s.at(-244, -1),
  effects.sparkleBurst('Sparkles', 110, { playOnEnable: false, realTime: false, burst: 8, size: [22, 40] }) + s.at(-244, 0),
]) + s.anchored(0.5, 1) + s.at(0, -56);

local rule = s.object('Rule', [
  s.image('Medallion', 'hud/medallion-cream', [118, 118]),
  // It flies over the veil of a broken rule.
  kit.icon('Rule Icon', 'no-burn', 140) + s.scaled(0.6) + s.layered(kit.order.hud + 20),
  kit.pill('Name', '', [176, 40]) + s.at(0, -62),
]) + s.anchored(0.5, 1) + s.at(332, -58);

// ---- Right: the buttons

local LOLLIPOP_AT = s.at(-346, -66);
local MODAK_AT = s.at(-210, -66);

local hudButton(name, sprite, onClick, children=[]) =
  kit.pressable(name, [120, 120], s.image('Face', sprite) + s.children(children), onClick);

local boosterButton(name, icon, onClick) = hudButton(name, 'hud/button-' + icon, onClick, [
  kit.icon('Icon', icon, 88) + s.at(0, 5),
  kit.badge('Count', '0', 50) + s.at(40, -36),
]);

local flier(name, icon) = kit.icon(name, icon, 96) + s.off + s.with('ModakAndLollipopMoveAnimation', {
  speed: 2,
  xCurve: anim.easeOut,
  yCurve: anim.easeIn,
  scaleAnimation: anim.easeIn,
  endSize: 0.6,
});

local buttons = s.object('Buttons', [
  boosterButton('Lollipop', 'lollipop', 'GameView.OnLolipopButtonClicked') + LOLLIPOP_AT,
  boosterButton('Modak', 'cone', 'GameView.OnDazzlerButtonClicked') + MODAK_AT,
  hudButton('Pause', 'hud/button-pause', 'GameView.OnPause') + s.at(-74, -66),
  s.object('Between Boosters') + s.at(-278, -66),
  kit.button('Done', 'Done', 'GamePlayManager.OnDoneButtonClick', [150, 70], 'purple') + s.at(-480, -62) + s.with('DeveloperOnly'),
  s.object('Fliers', [flier('Flying Lollipop', 'lollipop') + LOLLIPOP_AT, flier('Flying Modak', 'cone') + MODAK_AT])
  + s.with('ModakAndLollipopSpawner', { lollipop: './Flying Lollipop', modak: './Flying Modak' }),
]) + s.anchored(1, 1);

// ---- What comes and goes

local trail(name, sprite, colors) = s.particles(name, {
  sprites: [sprite],
  colors: colors,
  playOnEnable: true,
  loop: false,
  duration: 0.6,
  emissionRate: 40,
  area: [50, 50],
  lifetime: [0.3, 0.5],
  speed: [20, 90],
  size: [22, 40],
  sizeOverLife: [[0, 1], [1, 0]],
  worldSpace: true,
});

local flyingIcon = kit.icon('Flying Icon', 'coin', 80) + s.off + s.children([
  trail('Gold Dust', 'fx/dot', ['#FFD45A', '#FFF0A0']),
  trail('Glints', 'fx/sparkle', ['#FFFFFF']),
  trail('Hearts', 'fx/heart', ['#FFFFFF']),
]);

local slide(from, to) = { startPos: from, endPos: to, onDisablePos: to, speed: 2.5, animationCurve: anim.easeOut };
local RAISED = [0, 200];
local LOWERED = [0, -150];

local closingBoard = s.object('Closing Board', [
  s.image('Board', 'hud/closed-board') + { position: RAISED }
  + s.disabled('MoveWithCurveAdvance', { animations: [slide(RAISED, LOWERED), slide(LOWERED, RAISED)] }),
]) + s.anchored(0.5, 1);

s.object('HUD', [closingBoard, limit, levelBoosters, combo, target, rule, buttons, flyingIcon]) + s.stretched()
+ s.with('GameView', {
  specialConstraintSprites: [kit.iconSprite(icon, 272) for icon in ['no-burn', 'no-dustbin', 'no-customer-lost']],
  specialConstraintNames: ['No burns', 'No trash', 'No one leaves'],
  mainConstraintSprites: [kit.iconSprite(icon) for icon in ['clock', 'customer']],
  targetSprites: [kit.iconSprite(icon) for icon in ['coin', 'dish', 'like']],
  specialConstraintImage: './Rule/Rule Icon',
  mainConstraintImage: './Limit/Icon',
  mainConstraintText: './Limit/Count',
  targetImage: './Target/Icon',
  targetFillImage: './Target/Fill',
  progressText: './Target/Progress',
  specialConstraintText: './Rule/Name/Label',
  progressbarIncreaseEffect: './Target/Sparkles',
  curve: anim.easeInOut,
  curveScale: anim.overshoot,
  serveScaleCurve: [[0, 0, 4], [0.6, 1.6, 0], [1, 1.1, 0]],
  serveFxTemplate: './Flying Icon',
  constraintPart: './Rule',
  outerButtonPosition: './Buttons/Between Boosters',
  closeBoardAnimation: './Closing Board/Board',
  specialConstraintAnimation: '../Broken Rule',
})
+ s.with('BoosterUI', {
  lolipopBooster: './Buttons/Lollipop',
  lolipop: './Buttons/Lollipop/Face/Count/Label',
  dazzlerBosoter: './Buttons/Modak',
  DazzlerText: './Buttons/Modak/Face/Count/Label',
  instantCookBoosterIcon: './Level Boosters/Instant Cook',
  noBurnBoosterIcon: './Level Boosters/Burn Proof',
  doubleCoinBoosterIcon: './Level Boosters/Double Coins',
})
