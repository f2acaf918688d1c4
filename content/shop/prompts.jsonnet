// The popups that the map makes when it needs them: the plea for a rating, and the gems for a watched video.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [940, 740];

// The stars stand in an arch, and hop one after another.
local star(index) =
  local fromMiddle = index - 2;
  local hopAt = 0.4 + index * 0.12;
  kit.icon('Star ' + (index + 1), 'star', 156 - 14 * std.abs(fromMiddle))
  + s.at(fromMiddle * 140, -9 * fromMiddle * fromMiddle) + s.turned(-9 * fromMiddle)
  + anim.looping(2.4, anim.scale('', anim.eased([[0, 1], [hopAt, 1], [hopAt + 0.15, 1.22], [hopAt + 0.4, 1]])), realTime=true);

local rateUs = kit.popup('Rate Us Popup', 'Rate Us', SIZE, close='RateUsPopup.OnClose', order=kit.order.overPopup, y=-40, children=[
  kit.garlands(SIZE),
  s.object('Stars', [effects.glow('Glow', 420)] + std.map(star, std.range(0, 4)) + [effects.twinkle('Twinkle', [700, 160])]) + s.at(0, 200),
  s.image('Chef', 'kit/chef-portrait') + s.at(-270, -40),
  kit.heading('Question', 'Enjoying the food?', [520, 80], 54) + s.at(120, 20),
  kit.body('Message', 'Tell us how many stars\n<b>Pantry Bloom</b> deserves!', [520, 110]) + s.at(120, -80),
  kit.button('One To Four Stars', '1-4 Stars', 'RateUsPopup.OnOneToFourClick', [330, 116], 'peacock') + s.at(-185, -250),
  kit.button('Five Stars', '5 Stars', 'RateUsPopup.OnFiveStarClick', [330, 116], icon='star') + s.at(185, -250),
]) + { active: true } + s.with('RateUsPopup') + kit.holdsMapStill;

{
  'RateUsPopup/RateUsPopup': rateUs,
  'UI/Panel - Get Gems': (import 'shop/free-gems.libsonnet').afterVideo,
}
