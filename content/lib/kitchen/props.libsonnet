// Props: things that cannot be tapped, and keep a kitchen full while its stations are few or small.
local s = import 'lib/scene.libsonnet';

// Keeps props a little duller than stations.
local SHADE = '#F6F0F0';

{
  local kitchen = self,

  // It stands on (x, y). Pictures for any kitchen are in content/art/kitchen/props.svg.
  prop(picture, x, y, scale=1)::
    s.sprite('Prop', kitchen.art(picture), kitchen.order.prop, { color: SHADE }) + s.at(x, y) + s.scaled(scale),

  // For the ends of the counter, which only a wide screen shows.
  sideProps(left, right):: s.object('Side Props', [kitchen.prop(left, -10.8, -3.3, 1.2), kitchen.prop(right, 10.8, -3.3, 1.2)]),

  // Added to a slot: what stands in its place until it opens, measured from the slot.
  untilOpen(props):: {
    local slot = self,
    standIn:: s.object('Stand-in for ' + slot.name, props) + { position: slot.position } + s.with('StandIn', { slot: '../' + slot.name }),
  },

  // The same, for a topping in one of the shared bowls.
  untilBowlOpens(picture):: kitchen.untilOpen([kitchen.prop(picture, 0, -0.52)]),
}
