// For a player without lives: all five for gems, or one for a video.
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [980, 740];

local offer(name, caption, picture, button) = kit.well(name, [400, 400], [
  effects.glow('Glow', 340, '#FFFFFF') + s.at(0, 75),
  picture + s.at(0, 75),
  kit.heading('Caption', caption, [360, 60], 44) + s.at(0, -44),
  button + s.at(0, -132),
]);

local heart(x, y, size) = kit.icon('Heart', 'heart', size) + s.at(x, y) + s.turned(-x / 6);

local fiveHearts =
  s.object('Hearts', [heart(-128, -22, 96), heart(128, -22, 96), heart(-72, 0, 118), heart(72, 0, 118), heart(0, 12, 152)])
  + kit.pulsing(0.04);

local oneHeart = s.object('Hearts', [kit.icon('Heart', 'heart', 170), kit.label('Amount', '+1', [120, 80], 60) + s.at(0, 6)]);

kit.popup('No Lives Popup', 'Out of Lives', SIZE, close='NoLifeAvailablePopUp.OnClose', children=[
  kit.garlands(SIZE),
  kit.icon('Broken Heart', 'heart-lost', 152) + s.at(-262, 210) + s.turned(8) + kit.bobbing(6),
  kit.body('Message', 'Lives come back with time.\nOr get <b>cooking again</b> now!', [540, 130], 38) + s.at(96, 210),
  offer('Refill Offer', 'Full refill', fiveHearts, kit.priceButton('Refill', 'gem', '', 'NoLifeAvailablePopUp.OnRestore', [280, 104]))
  + s.at(-216, -106),
  offer('Video Offer', 'One free life', oneHeart, kit.button('Watch', 'Watch', 'NoLifeAvailablePopUp.OnWatchAd', [280, 104], 'purple', 'video-ad'))
  + s.at(216, -106),
])
+ s.with('NoLifeAvailablePopUp', { noOfGemsToRestoreLives: 50, gemsCountText: 'Refill/Face/Label' })
+ kit.holdsMapStill
