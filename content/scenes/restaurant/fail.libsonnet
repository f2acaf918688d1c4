// The panel of a lost shift.
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local kit = import 'ui/kit.libsonnet';

local X = panels.TEXT_X;

local result = kit.well('Result', [600, 170], [
  s.object('Bar Area', [
    kit.bar('Bar', [360, 70], 'marigold', text='') + s.at(30, 0),
    kit.icon('Target', 'coin', 112) + s.at(-155, 0),
  ]),
  kit.icon('Broken Rule', 'no-burn', 140) + s.at(216, 4),
  s.image('Cross', 'hud/cross') + s.at(258, -46),
]);

s.object('Fail', [
  panels.withChef('Shift Lost', 'sad', [
    kit.heading('Heading', 'Not this time, chef', [580, 90], 60) + s.at(X, 180),
    result + s.at(X, 25),
    kit.body('Advice', 'Kitchen <b>upgrades</b> and <b>boosters</b> make a hard shift easier.', [560, 110], 36) + s.at(X, -150),
    kit.playButton('Try Again', 'Try Again', 'GameFailPopup.TryAgain', [540, 128]) + s.at(X, -322),
  ], close='GameFailPopup.OnClose'),
]) + s.off + s.with('GameFailPopup', {
  gameOverPopup_new: '..',
  fillBarArea: 'Bar Area',
  failPanelTargetImage: 'Bar Area/Target',
  failPanelTargetProgressFiller: 'Bar Area/Bar/Fill',
  failPanelTargetScoreText: 'Bar Area/Bar/Label',
  failPanelSpecialConstraintImage: 'Result/Broken Rule',
  specialConstaintTick: 'Result/Cross',
  specialConstaintCrossTick: 'hud/cross',
})
