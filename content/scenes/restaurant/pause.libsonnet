// The pause view, and its question before a life is given up.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local kit = import 'ui/kit.libsonnet';

local X = panels.TEXT_X;

// The view plays the button sound for these controls itself.
local silent = { components: [each for each in super.components if each.class != 'ButtonSound'] };

local paused = panels.withChef('Paused', 'calm', [
  kit.heading('Heading', 'Time for a chai', [560, 90], 64) + s.at(X, 170),
  kit.playButton('Continue', 'Continue', 'PauseView.OnContinue', [520, 136]) + s.at(X, 10),
  kit.button('Back to Map', 'Back to map', 'PauseView.OnBackToMap', [520, 116], 'peacock', 'home') + silent + s.at(X, -160),
  kit.closeButton('Close', 'PauseView.OnClose') + silent + s.at(568, 322),
]);

local heartHalf(name, sprite, side) =
  s.image(name, sprite)
  + anim.looping(1.8, anim.turn('', anim.swing(1.8, 0, -8 * side)) + anim.moveX('', anim.swing(1.8, 0, 18 * side)), realTime=true);

local loseLife = panels.framed('Leave the shift?', [880, 640], [
  kit.garlands([880, 640]),
  s.object('Heart', [heartHalf('Left', 'hud/heart-left', -1), heartHalf('Right', 'hud/heart-right', 1)]) + s.at(0, 115),
  kit.body('Warning', 'If you leave now,\nyou will lose <b>one life</b>.', [700, 120], 44) + s.at(0, -70),
  kit.button('Leave', 'Leave', 'PauseView.OnLoseLifeOk', [300, 116], 'chilli') + s.at(-175, -215),
  kit.button('Stay', 'Stay', 'PauseView.OnLoseLifeClose', [300, 116]) + s.at(175, -215),
], close='PauseView.OnLoseLifeClose');

local springing(name, panel) = s.object(name, [panel]) + s.off + kit.springs('./Panel');

s.object('Pause View', [panels.veil('Veil'), springing('Pause Panel', paused), springing('Lose Life Panel', loseLife)])
+ s.stretched() + s.off + s.layered(kit.order.overPopup)
+ s.with('PauseView', { pausePanel: './Pause Panel', loseLifePanel: './Lose Life Panel' })
