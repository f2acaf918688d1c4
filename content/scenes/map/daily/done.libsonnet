// Stands in place of the button of a task that has paid.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

s.object('Done', [
  kit.tick('Tick', 76) + s.at(-66, 0),
  kit.heading('Label', 'Done!', [150, 70], 48, { color: kit.palette.leaf }) + s.at(50, 0),
])
