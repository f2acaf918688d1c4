// The popup that Escape opens on the map, above any other.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

kit.popup('Quit Popup', 'Leaving?', [800, 600], close='ApplicatioQuitPopUp.OnClose', order=kit.order.persistent - 1, children=[
  kit.garlands([800, 600]),
  s.image('Chef', 'kit/chef-portrait') + s.at(0, 112),
  kit.body('Question', 'Do you really want to quit?', [660, 80], 42) + s.at(0, -52),
  kit.button('Yes', 'Yes', 'ApplicatioQuitPopUp.OnYes', [250, 110], 'chilli') + s.at(-145, -182),
  kit.button('No', 'No', 'ApplicatioQuitPopUp.OnNo', [250, 110]) + s.at(145, -182),
]) + s.with('ApplicatioQuitPopUp')
