// A button in the corner that opens a card of test controls, each a label and an event, above a line of help. It exists
// only under --developer.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local show(on) = { call: 'SceneObject.SetActive', target: 'Developer Controls', argument: on };

function(controls, help)
  local height = 120 * std.ceil(std.length(controls) / 3) + 160;

  local buttons =
    s.holder('Buttons', 'LayoutGroup', { direction: 'GRID', columns: 3, spacing: [16, 10] }) + s.sized(1000, height - 160)
    + s.children([kit.button(control[0], control[0], control[1], [310, 110], 'peacock') for control in controls]);

  local card = kit.card('Developer Controls', [1040, height], colour='indigo', children=[
    buttons + s.at(0, 20),
    kit.label('Help', help, [960, 50], 30) + s.at(0, 56 - height / 2),
    kit.closeButton('Close', show(false)) + s.at(510, height / 2 - 10),
  ]) + s.tappable() + s.off;

  s.object('Developer Panel', [
    kit.button('Developer', 'Dev', show(true), [130, 70], 'purple') + s.anchored(0, 0) + s.at(90, 56),
    card,
  ]) + s.stretched() + s.layered(kit.order.developer) + s.with('DeveloperOnly')
