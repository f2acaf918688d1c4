// The signpost out of the spice coast, as it stands once the night market can be reached.
local s = import 'lib/scene.libsonnet';
local signposts = import 'regions/signposts.libsonnet';

{
  'Regions/signposts-coast': s.object('Signposts', [signposts.onward('Night Market', 2)]),
}
