// Puts a restaurant's documents together.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local shop = import 'lib/shop.libsonnet';

{
  local kitchen = self,
  local order = kitchen.order,

  dustbin(at, scale=1.14)::
    s.sprite('Dustbin', 'kitchen/dustbin', order.station)
    + { position: at, scale: scale }
    + s.children([s.sprite('Lid', 'kitchen/dustbin-lid', order.detail) + s.at(-0.69, 0.38)])
    + anim.animator([anim.clip(
      'Swallow',
      0.55,
      anim.turn('Lid', anim.eased([[0, 0], [0.12, 58], [0.26, 50], [0.38, 0], [0.46, 8], [0.55, 0]]))
      + anim.scaleY('', anim.eased([[0, 1], [0.12, 1.06], [0.38, 0.92], [0.55, 1]]))
    )])
    + s.with('Dustbin', { myAnimation: '.' }),

  // Half the height of the screen at 16:9, where the scenery's edges lie.
  local HALF_HEIGHT = 5.4,
  // Keeps to the top of the screen, at the place that it has at 16:9.
  local belowTop(y) = s.with('StickToViewEdge', { isTop: true, offset: y - HALF_HEIGHT }),

  // Something in the street that swings about its pivot. High up, it hangs from the awning and goes where that goes.
  hanging(name, picture, at, degrees=2.5, seconds=3.4)::
    s.sprite(name, kitchen.art(picture), order.decoration) + { position: at } + kitchen.fx.swaying(degrees, seconds)
    + (if at[1] > 3 then belowTop(at[1]) else {}),

  // The template, the food list, the upgrade tables and the shop. The art folder holds a 'street', the 'awning' that
  // keeps to the top of a screen taller than 16:9, and a 'counter'.
  //
  //   items    every upgradable item, in the order of the shop
  //   dishes   in the order of their food index
  //   slots    in the order of their slot number
  //   scenery  the dustbin and the decorations
  restaurant(template, items, dishes, slots, scenery):: {
    items:: items,

    ['Restaurants/' + template]:
      s.object(template, [
        s.sprite('Street', kitchen.art('street'), order.street),
        s.sprite('Awning', kitchen.art('awning'), order.street) + belowTop(0),
        s.sprite('Counter', kitchen.art('counter'), order.counter),
      ] + scenery + slots + [slot.standIn for slot in slots if 'standIn' in slot])
      + s.with('MainLoader', { loaders: ['./' + slot.name for slot in slots] }),

    ['Food Data/' + kitchen.id]:
      local belongings = std.set(std.flattenArrays([dish.belongings for dish in dishes]), function(each) each.name);
      s.object('Foods', dishes + belongings) + s.with('FoodData', { foodItems: ['./' + dish.name for dish in dishes] }),

    ['UpgradesData/' + kitchen.id]:
      s.object('Upgrades', [s.holder(item.id, item.class, item.table) for item in items])
      + s.with('RestaurantUpgradesData', { upgradesData: ['./' + item.id for item in items] }),

    ['Shops/' + kitchen.id]: shop(items),
  },
}
