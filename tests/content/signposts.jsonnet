// The signpost out of the old city, as it stands once the spice coast can be reached.
local s = import 'lib/scene.libsonnet';
local signposts = import 'regions/signposts.libsonnet';

{
  'Regions/signposts': s.object('Signposts', [signposts.onward('Spice Coast', 1)]),
}
