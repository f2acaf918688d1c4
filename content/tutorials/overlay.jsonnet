// The two halves of the overlay that every tutorial draws on. Code places and sizes their parts.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local entrance(length, tracks) = anim.animator([anim.clip('Enter', length, tracks)], { initial: 'Enter', realTime: true });

local spot(name, operation) =
  s.object(name) + s.off + s.with('TutorialClickAction') + s.with('Button', { onClick: 'TutorialClickAction.' + operation });

// It takes every tap that misses the spots, whether it dims the screen or not.
local view =
  s.object('Tutorial View', [
    s.holder('Dim', 'Dimmer', {
      color: '#1E0F2EA8',
      cutOuts: ['Spot Light', 'Highlight', 'Customer Highlight'],
      cornerRadius: 70,
      softness: 30,
    }) + s.stretched(),
    s.object('Spot Light') + s.off,
    s.object('Highlight') + s.off,
    s.object('Customer Highlight') + s.off,
    spot('Hot Spot', 'OnClickAction'),
    spot('Double Spot', 'OnDoubleclickAction'),
  ])
  + s.stretched() + s.layered(kit.order.tutorial) + s.tappable()
  + s.with('TutorialView', {
    HighLightImage: 'Dim',
    clickableObject: 'Hot Spot',
    doubleClickable: 'Double Spot',
    spotLight: 'Spot Light',
    highLightObject: 'Highlight',
    specialConstraintHighLight: 'Customer Highlight',
    lightMargin: 22,
  });

// Code fits its width to the text.
local messageBox(name, children=[]) = s.object(name, [
  s.object('Box', [
    s.image('Frame', 'kit/message-box') + s.stretched(-6) + s.at(0, 8),
    kit.picture('Chef', 'kit/chef-portrait', 170) + s.anchored(0, 0.5) + s.at(122, 12),
    kit.body('Text', '', [560, 156], 42, { align: 'LEFT', accent: kit.palette.rani, lineHeight: 1.12 })
    + s.anchored(0, 0.5) + s.at(228, 12) + { pivot: [0, 0.5] },
  ] + children) + s.stretched() + entrance(0.3, anim.scale('', [[0, 0.6, 4], [0.18, 1.04], [0.3, 1]])),
]) + s.sized(760, 280) + s.off;

local tapToContinue =
  s.object('Tap To Continue', [kit.pill('Pill', 'Tap to continue', [270, 50], 'peacock') + kit.pulsing()])
  + s.anchored(0.5, 0) + s.at(0, 26) + s.off;

local chalk = s.object('Chalk Circle', [
  s.image('Chalk', 'kit/chalk-circle', fields={ fillMethod: 'RADIAL' }) + s.stretched()
  + entrance(0.35, anim.fill('', [[0, 0], [0.35, 1]])),
]) + s.off;

// Its origin is the point that is tapped, and its rectangle is what the message keeps clear of.
local hand = s.object('Hand', [
  s.image('Ripple', 'fx/ring', [130, 130]),
  s.image('Finger', 'kit/hand', [134, 162]) + { pivot: [0.34, 0.95] } + s.turned(28),
]) + s.sized(190, 200) + { pivot: [0.1, 0.9] } + s.off + anim.looping(
  1,
  anim.moveX('Finger', anim.eased([[0, 22], [0.35, 0], [0.55, 0], [1, 22]]))
  + anim.moveY('Finger', anim.eased([[0, -32], [0.35, 0], [0.55, 0], [1, -32]]))
  + anim.scale('Finger', anim.eased([[0, 1.05], [0.3, 1], [0.42, 0.88], [0.6, 1], [1, 1.05]]))
  + anim.scale('Ripple', [[0.38, 0], [0.9, 1.2, 0]]) + anim.fade('Ripple', [[0.5, 1], [0.9, 0]]),
  realTime=true,
);

local arrow = s.object('Arrow Place', [
  s.image('Arrow', 'kit/arrow') + s.off + s.with('HandAnimation', { curve: anim.pulse, speed: 0.7, offset: 30 }),
]) + s.sized(150, 150);

local overlay =
  s.canvas('Tutorial Overlay', kit.order.tutorial + 10, [
    chalk,
    kit.icon('Special Constraint', 'no-burn') + s.off,
    messageBox('Message', [tapToContinue]),
    messageBox('Second Message'),
    arrow,
    hand,
  ])
  + s.with('TutorialOverlayView', {
    messageBox: './Message',
    messageText: './Message/Box/Text',
    specialConstraintMessageBox: './Second Message',
    specialConstraintMessageText: './Second Message/Box/Text',
    specialConstarintImage: 'Special Constraint',
    chawkImage: 'Chalk Circle',
    arrowNotifiation: 'Arrow',
    handGesture: 'Hand',
    tapToContinue: 'Tap To Continue',
    messagePadding: 290,
    chalkMargin: 44,
  });

{
  'Tutorial/Tutorial-View': view,
  'Tutorial/Overlay-Canvas': overlay,
}
