// The signposts out of the old city and the spice coast, as they stand once the next region can be reached.
local s = import 'lib/scene.libsonnet';
local signposts = import 'regions/signposts.libsonnet';

{
  'Regions/signposts': s.object('Signposts', [signposts.onward('Spice Coast', 1)]),
  'Regions/signposts-coast': s.object('Signposts', [signposts.onward('Night Market', 2)]),
}
