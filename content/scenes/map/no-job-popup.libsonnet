// For a level whose three shifts are won.
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

kit.popup('No Job Popup', 'All Served!', [760, 620], close='NoJobAvailablePopUp.OnClose', children=[
  kit.garlands([760, 620]),
  effects.halo('Halo', 420) + s.at(0, 105),
  s.image('Cards', 'map/card-completed', [258, 204]) + s.at(0, 105),
  kit.label('Number', '1', [120, 100], 80) + s.at(0, 117),
  kit.body('Message', 'Every shift of this level is won.\nTen keys in a row bring an\n<b>extra shift</b> to play for coins.', [640, 170]) + s.at(0, -120),
  kit.playButton('Find Extra Shift', 'Find', 'NoJobAvailablePopUp.OnJobFindClick') + s.at(0, -300),
])
+ s.with('NoJobAvailablePopUp', { levelNumber: 'Number', levelSelectionView: '/Level Map' })
+ kit.holdsMapStill
