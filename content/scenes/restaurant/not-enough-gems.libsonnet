// Covers an offer that the player cannot afford.
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local kit = import 'ui/kit.libsonnet';

s.object('Not Enough Gems', [
  panels.framed('Out of Gems', [880, 560], [
    s.image('Gems', 'kit/gems-3') + s.at(0, 80),
    kit.body('Message', "You don't have enough gems to purchase boosters", [700, 120], 42) + s.at(0, -130),
  ], close='GameOverPopUp_New.CloseEnoughGemsPopup'),
]) + s.off + kit.springs('./Panel')
