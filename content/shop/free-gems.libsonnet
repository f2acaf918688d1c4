// A popup that gives a few gems away.
local s = import 'lib/scene.libsonnet';
local parts = import 'shop/parts.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [800, 680];
local GEMS_Y = 110;

local flyingGems =
  effects.sparkleBurst('Flying Gems', 260, {
    sprites: ['fx/gem'],
    colors: [],
    playOnEnable: false,
    worldSpace: true,
    lifetime: 2,
    size: [80, 90],
    sizeOverLife: [[0, 0.5], [0.1, 1]],
    area: [200, 120],
  }) + s.at(0, GEMS_Y)
  + s.with('ParticleMoveAnimation', { targetPosOffset: [-1, 0], minParticleMoveSpeed: 9, maxParticleMoveSpeed: 14 });

local popup(name, message, buttons) =
  kit.popup(name, 'Free Gems', SIZE, close='FreeGemsPopUp.OnClose', order=kit.order.overPopup, y=-40, children=[
    kit.card('Showcase', [520, 300], colour='indigo', children=[
      effects.halo('Halo', 340) + s.at(-80, 0),
      kit.icon('Gems', 'free-gems', 240) + s.at(-80, 0) + kit.bobbing(),
      kit.label('Amount', '', [180, 130], 104) + s.at(140, 0),
    ]) + s.at(0, GEMS_Y),
    kit.garlands(SIZE),
    kit.body('Message', message, [660, 90], 40) + s.at(0, -100),
    s.row('Buttons', 30, buttons) + s.at(0, -220),
  ]) + parts.showsCounters + s.children([flyingGems]) + kit.holdsMapStill
  + s.with('FreeGemsPopUp', { amountText: 'Amount', particleMoveAnimation: './Flying Gems', movingGems: './Flying Gems' });

local claim = kit.button('Claim', 'Claim', 'FreeGemsPopUp.OnClaimButton', [300, 116]);
local watch = kit.button('Watch', 'Watch', 'FreeGemsPopUp.ClaimAndWatchNewAd', [300, 116], 'purple', 'video-ad');

{
  afterShop: popup('Free Gems Popup', 'A little something <b>on the house!</b>', [watch, claim]),
  afterVideo: popup('Get Gems Popup', 'Thank you for watching!', [claim]) + { active: true },
}
