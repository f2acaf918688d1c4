// The signposts between regions, which the map's template of a region carries on its street layer.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local order = import 'regions/orders.libsonnet';
local kit = import 'ui/kit.libsonnet';

local signpost(name, sprite, text, shift) =
  s.sprite(name, sprite, order.signpost) + s.tappable([2.6, 2.2], [0, 1], order.signpost)
  + s.children([s.worldCanvas('Board', order.signpost + 1, [kit.sign('Label', text, [190, 64], 40)]) + s.at(shift, 1.36)]);

{
  onward(text, nextRegionIndex)::
    signpost('Next Region', 'map/signpost-onward', text, -0.1)
    + anim.looping(1.2, anim.scale('', anim.swing(1.2, 1, 1.1)))
    + s.with('NewWorld', { nextRegionIndex: nextRegionIndex, myAnimation: '.' }),

  back(text, previousRegionIndex, sprite='map/signpost-back')::
    signpost('Previous Region', sprite, text, 0.1) + s.with('PreviousWorld', { previosRegionIndex: previousRegionIndex }),

  // It stands in for the signpost to a region that the game does not have, or that no player may reach yet.
  barrier:: s.sprite('Barrier', 'map/barrier', order.signpost),
}
