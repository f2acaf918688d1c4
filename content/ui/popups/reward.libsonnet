// The reward popup of the map. Its collect effects lie beside it, so that they can outlast it.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local places = import 'scenes/map/places.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local PRIZE_Y = 60;

local animateIn = anim.clip(
  'Reward Feedback In',
  1.9,
  anim.fade('Dim', [[0, 0], [0.2, 1]]) + anim.scale('Panel', [[0, 0, 7], [0.25, 1.12, 0], [0.4, 1, 0]])
  + anim.scale('Prize', anim.eased([[0, 1], [1.3, 1], [1.42, 1.18], [1.6, 1]])),
  events=[
    [0.3, 'RewardFeedbackView.DoTextLerp'],
    [1.4, 'RewardFeedbackView.DoRewardAnimation'],
    [1.9, 'RewardFeedbackView.AnimateOut'],
  ],
);
local animateOut = anim.clip(
  'Reward Feedback Out',
  0.3,
  anim.fade('Dim', [[0, 1], [0.3, 0]]) + anim.scale('Panel', [[0, 1, 0], [0.08, 1.08, 0], [0.3, 0]]),
  events=[[0.3, 'RewardFeedbackView.HideView']],
);

local popup =
  s.object('Reward Popup', [
    kit.dim(),
    s.object('Panel', [
      effects.halo('Halo', 900) + s.at(0, PRIZE_Y),
      kit.picture('Prize', 'kit/big-gift', 340) + s.at(0, PRIZE_Y),
      kit.ribbon('Ribbon', '', 520) + s.at(0, -270),
    ]),
    effects.sparkleBurst('Sparkles', 380) + s.at(0, PRIZE_Y),
  ]) + s.stretched() + s.off + s.layered(kit.order.reward) + s.tappable() + kit.holdsMapStill
  + anim.animator([animateIn, animateOut], { realTime: true })
  + s.with('IntTextLerp', { speed: 0.8, curve: anim.easeOut })
  + s.with('RewardFeedbackView', {
    rewardImage: 'Prize',
    rewardText: 'Ribbon/Title',
    inAndOutAnimation: '.',
    intTextLerp: '.',
    rewardParticlesView: '../Reward Effects',
  });

// A spray that is drawn to the icon at the left end of a counter.
local spray(name, sprite, counter, iconX) =
  effects.sparkleBurst(name, 300, {
    sprites: [sprite],
    colors: [],
    playOnEnable: false,
    worldSpace: true,
    lifetime: 2,
    size: [60, 80],
    sizeOverLife: [[0, 0.5], [0.1, 1]],
    area: [240, 240],
  }) + s.at(0, PRIZE_Y) + s.off
  + s.with('ParticleMoveAnimation', {
    targetPos: '../' + counter,
    targetPosOffset: [iconX, 0],
    minParticleMoveSpeed: 7,
    maxParticleMoveSpeed: 13,
  });

local flyingPrize =
  kit.picture('Flying Prize', 'kit/big-gift', 340) + s.at(0, PRIZE_Y) + s.off
  + s.with('LerpMultipleImages', {
    images: ['.'],
    shopIcon: '../Shop Place',
    animationCurve: anim.easeInOut,
    maximumScale: 0.4,
    iconGradient: [[0.85, '#FFFFFF'], [1, '#FFFFFF00']],
    speed: 0.7,
    waitTimeForAnimation: 1,
  })
  + anim.animator([anim.clip('Fly', 0.8, [], events=[
    [0, 'LerpMultipleImages.PlayAnimation'],
    [0.8, 'RewardParticlesView.StopImageToShopAnimation'],
  ])], { initial: 'Fly' });

local collectEffects =
  s.object('Reward Effects', [
    s.object('Coins Place') + places.coins,
    s.object('Gems Place') + places.gems,
    s.object('Shop Place') + places.shop,
    spray('Coins', 'fx/coin', 'Coins Place', -1.26),
    spray('Gems', 'fx/gem', 'Gems Place', -1),
    flyingPrize,
  ]) + s.stretched() + s.layered(kit.order.flight)
  + s.with('RewardParticlesView', {
    targetedParticles: [{ effectName: name, particleSystem: './' + name, target: './' + name } for name in ['Coins', 'Gems']],
    imageToShopAnimation: './Flying Prize',
  });

s.object('Reward', [popup, collectEffects]) + s.stretched()
