// The templates of what shows before an advertisement, and in place of one.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local PETALS = 8;
local spinner = s.object('Spinner', [
  local angle = 2 * 3.14159 * i / PETALS;
  kit.picture('Marigold ' + i, 'fx/marigold', 64 - 4 * i) + s.at(170 * std.cos(angle), 170 * std.sin(angle))
  for i in std.range(0, PETALS - 1)
]) + anim.looping(1.2, anim.turn('', [[0, 0, -300], [1.2, -360, -300]]), realTime=true);

{
  overlay: kit.overlay('Advertisement Loading', [
    kit.card('Card', [520, 600], colour='indigo'),
    spinner + s.at(0, 50),
    kit.icon('Icon', 'video-ad', 190) + s.at(0, 50),
    kit.label('Text', 'Loading...', fontSize=52) + s.at(0, -215),
  ], kit.order.persistent),

  message: kit.popup('No Advertisement', 'Sorry!', [780, 620], close='AdsMessagePopUp.OnClose', order=kit.order.persistent, children=[
    kit.icon('Icon', 'no-ads', 220) + s.at(0, 110),
    kit.body('Message', 'No video is available right now.\nPlease try again later.', [660, 130]) + s.at(0, -80),
    kit.button('OK', 'OK', 'AdsMessagePopUp.OnClose') + s.at(0, -210),
  ]) + s.with('AdsMessagePopUp'),
}
