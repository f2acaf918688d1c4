// The title picture, with first the loading bar and then the Play button on its counter.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local springsIn(seconds) =
  anim.animator([anim.clip('In', seconds, anim.scale('', [[0, 0, 8], [seconds * 0.6, 1.08, 0], [seconds, 1, 0]]))], { initial: 'In' });

local picture = [
  s.image('Sky', 'title/sky') + s.stretched(),
  kit.rays('Sunbeams', 2400, '#FFFFFF50') + s.at(0, 170),
  s.image('Skyline', 'title/skyline') + s.at(0, 80),
  s.image('Stall', 'title/stall') + s.at(0, -245),
  effects.petals() + s.anchored(0.5, 1) + s.at(0, -40),
  s.image('Awning', 'title/awning') + s.anchored(0.5, 1) + s.at(0, -160),
  s.object('Logo', [
    s.image('Board', 'title/logo', [790, 527]) + kit.bobbing(12, 3.2),
    effects.twinkle('Twinkle', [720, 380], { emissionRate: 3 }),
  ]) + s.at(0, 205) + springsIn(0.5),
];

local loader =
  s.object('Loader', [kit.bar('Bar', [620, 72], text='0%')]) + s.at(0, -430)
  + s.with('GeneralLoader', { loadingFill: 'Bar/Fill', loadingText: 'Bar/Label', playView: '../Play Screen', updatePopUp: '../Update Popup' });

local playScreen =
  s.object('Play Screen', [kit.playButton('Play', 'Play', 'PlayView.OnPlayButtonClicked', [440, 148]) + kit.pulsing(0.05, 1.4)])
  + s.at(0, -426) + s.off + s.with('PlayView') + springsIn(0.35);

s.canvas('Title', kit.order.hud, picture + [
  loader,
  playScreen,
  import 'ui/popups/update.libsonnet',
  import 'scenes/start/developer.libsonnet',
])
