// What the panels of a shift share: the veil behind them, their frame, and the chef beside their text.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

// For each mood: her backdrop, the seconds of one movement, how far she bobs, and the tilts of her head.
local MOODS = {
  cheering: { colour: 'peacock', seconds: 0.8, bob: -14, tilt: [-6, 6] },
  calm: { colour: 'marigold', seconds: 3, bob: -4, tilt: [-4, 2] },
  sad: { colour: 'indigo', seconds: 3.6, bob: -8, tilt: [2, 9] },
};

local chef(mood) =
  local look = MOODS[mood];
  local figure = s.object('Figure', [
    s.image('Body', 'hud/chef-body-' + mood, [540, 480]) + s.at(0, 210),
    s.object('Neck', [s.image('Head', 'hud/chef-head-' + mood, [280, 350]) + s.at(0, 140)]) + s.at(0, 200),
  ]) + s.scaled(0.88) + s.at(0, -222) + anim.looping(
    look.seconds * 2,
    anim.moveY('', anim.eased([[look.seconds * i / 2, look.bob * (i % 2)] for i in std.range(0, 4)]))
    + anim.turn('Neck', anim.swing(look.seconds * 2, look.tilt[0], look.tilt[1])),
    realTime=true,
  );
  kit.card('Chef', [410, 490], colour=look.colour, children=[
    s.object('Window', [kit.rays('Rays', 720, '#FFFFFF50'), figure]) + s.sized(396, 464) + s.at(0, 8) + s.with('Mask'),
    kit.tabRail('Sill', 440) + s.at(0, -232),
  ]);

{
  // The middle of the room beside the chef.
  TEXT_X:: 220,

  veil(name):: kit.dim(name) + s.tappable()
               + anim.animator([anim.clip('In', 0.25, anim.fade('', [[0, 0], [0.25, 1]]))], { initial: 'In', realTime: true }),

  // Parts: Ribbon (with Title) and, given `close`, Close.
  framed(title, size, children, close=null):: s.object(
    'Panel',
    [kit.rays('Rays', 1900), kit.panel('Frame', size)]
    + children
    + [kit.ribbon('Ribbon', title, 580) + s.at(0, size[1] / 2 + 6)]
    + (if close == null then [] else [kit.closeButton('Close', close) + s.at(size[0] / 2 - 2, size[1] / 2 - 8)])
  ) + s.at(0, -30),

  withChef(title, mood, children, close=null):: self.framed(title, [1140, 660], [chef(mood) + s.at(-310, -20)] + children, close),
}
