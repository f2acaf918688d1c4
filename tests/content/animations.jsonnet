// One object for each of the framework's animation components, all switched off. Every run takes one second.
local s = import 'lib/scene.libsonnet';

local named(class, fields={}, base=s.object(class)) = base { name: class } + s.with(class, fields) + s.off;
local image = s.image('Image', 'kit/white', [100, 100]);
local sprite = s.sprite('Sprite', 'kit/white');

local sparks(name) = s.particles(name, { sprites: ['fx/sparkle'], emissionRate: 10 });

local move = { startPos: [0, 0], endPos: [8, 0], onDisablePos: [9, 0] };
local fadeIn = { colors: [[0, '#FFFFFF00'], [1, '#FFFFFFFF']], onDisableColorPosition: 0.25 };
local three = ['kit/icon-coin', 'kit/icon-gem', 'kit/icon-key'];
local upAndDown = [[0, 0], [0.5, 1], [1, 0]];
local toggleLamp = { call: 'SceneObject.SetActive', target: '/Lamp', argument: true };

{
  'Fixtures/Animations': s.scene('Animations', [
    s.object('Lamp') + s.off,
    s.object('Goal') + s.at(4, 0),

    named('MoveWithCurveOptimized', move { afterAnimaton: toggleLamp }),
    s.object('Shifted', [named('MoveWithCurveWorldOptimized', move)]) + s.at(100, 0),
    named('MoveWithCurveAdvance', { animations: [{}, move], currentIndexToPlay: 1 }),
    named('MoveWithCurve', { endPosition: [8, 0] }),
    named('AnimateScaleWithCurve', {
      endSize: 4,
      onDisableSize: 9,
      animationCurve: [[0, 0], [0.5, 2], [1, 1]],
      scaleAnimationProfiles: [null, { endSize: 2, disableScriptAfterAnimation: false }],
    }),
    named('ItemAnimation', { startSize: 1, endSize: 3 }),
    named('RotateWithCurve', { endRotation: 90, useLoop: false }),
    named('Rotate'),
    named('MoveAndLerpColorWithCurve', { endPos: [8, 0] }, image),
    named('MoveInsideCircleWithCurve', { axisMultiplier: [1, 0] }) + s.at(3, 0),
    named('ObjectShake', { shakeOffset: [20, 40] }) + s.at(3, 0),
    s.object('Wave', [s.object(name) + s.disabled('MoveWithCurveOptimized', move) for name in ['First', 'Second']]) + s.off
    + s.with('ActiveMoveWithCurveObjectOnTimeInterval', { objectsToMove: ['./First', './Second'], timeInterval: 0.5, activeOnEnable: true }),

    named('ColorLerpWithCurve', fadeIn, image),
    named('ColorLerpWithCurveSprite', fadeIn { disableScriptAfterAnimation: true }, sprite),
    named('CanvasGroupAlphaAnimationWithCurve', { onDisableAlphaValue: 1 }, s.holder('Group', 'CanvasGroup')),
    named('ColorLerpWithMainParent', {}, sprite) + s.with('ColorLerpParent', fadeIn),
    named('FillImageAnimation', { fillBounds: [0, 0.9] }, image),
    named('SpriteAnimation', { sprites: three, speed: 4 }, sprite),
    named('ImageAnimationWithWait', { sprites: three, speed: 1, startAndEndOfWaitTime: [3.5, 4.5] }, image),
    named('AnimateLights', { images: ['./Even', './Odd'], on: three[0], off: three[1] })
    + s.children([image { name: 'Even' }, image { name: 'Odd' }]),
    named('AssignRandomImages', { sprites: three, changeOnEnable: true }, image),
    named('TextureOffset', { material: '.' }) + s.with('Material'),
    named('LikeAnimation', { thisImage: '.', targetScale: 2, targetColor: '#FFFFFF00' }, image),
    named('IntTextLerp', { afterAnimation: toggleLamp }, s.text('Text', '')),

    named('ClickAnimation', { targetScale: 2, speed: 1, animationCurve: upAndDown }) + s.tappable([2, 2]),
    s.canvas('Canvas', 0, [
      named('ButtonClickAnimation', { speed: 1, executeAfterAnimation: true, onClicked: toggleLamp }, image + s.with('Button')),
    ]),

    named(
      'ParticleMoveAnimation',
      { targetPos: '/Goal', minParticleMoveSpeed: 4, maxParticleMoveSpeed: 8 },
      s.particles('Coins', { sprites: ['fx/coin'], playOnEnable: true, loop: false, burst: 60, lifetime: 99, worldSpace: true })
    ),
    named('LerpMultipleImages', { images: ['.'], shopIcon: '/Goal', waitTimeForAnimation: 1.2 }, image),
    s.object('Drop'),
    named('ObjectGenerateAndLerp', {
      objectToGenerate: '/Drop',
      parent: '.',
      startPoint: '.',
      endPoint: '/Goal',
      maximumObjectsToGenerate: 3,
      generatingTimeDifference: 0.2,
      speed: 4,
      regenerateDistance: 0.01,
      animateOnEnable: true,
    }),
    named('NewItemEffect', { circleTrails: ['Trail'], circleController: 'Circle', finalBlast: 'Blast' }) + s.children([
      s.object('Circle', [sparks('Trail')]) + s.disabled('AnimateScaleWithCurve') + s.disabled('RotateWithCurve'),
      sparks('Blast'),
    ]),
  ]),
}
