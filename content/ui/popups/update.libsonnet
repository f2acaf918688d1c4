// The popup that takes the place of Play when the game is older than the server allows. It cannot be closed.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

kit.popup('Update Popup', 'New Version', [800, 600], children=[
  kit.garlands([800, 600]),
  s.image('Chef', 'kit/chef-portrait') + s.at(0, 112),
  kit.body('Message', 'Please update the game to cook on.', [660, 80], 42) + s.at(0, -52),
  kit.button('Update', 'Update', 'ForceUpdate.OnUpdateButton', [320, 110]) + s.at(0, -182),
]) + s.with('ForceUpdate')
