// Upgradable items. One description gives an item's upgrade table, its kitchen slot and its place in the shop.
//
//   id        its key in the profile, unique in the whole game
//   title     its name in the shop
//   picture   its picture at each level, as `tiers` takes it
//   upgrades  the coins that levels 1 and 2 cost
//   opens     the level of the region at which it appears
{
  local kitchen = self,

  local item(class, id, title, picture, upgrades, opens, table) = {
    class: class,
    id: id,
    title: title,
    pictures: kitchen.tiers(picture),
    table: { itemId: id, itemName: title, opensAtLevel: opens, upgradeCost: [0] + upgrades } + table,
    // References to the table and to the slot.
    data: '@UpgradesData/' + kitchen.id + '#' + id,
    slotName: title + ' Slot',
    slot: '/' + self.slotName,
  },

  // A raw food or a topping, which earns `prices`.
  stockItem(id, title, picture, prices, upgrades, opens=1)::
    item('ContainerData', id, title, picture, upgrades, opens, { itemCost: prices }),

  // Cooking tools or a dispenser; times are whole seconds. What a dispenser makes never burns.
  equipmentItem(id, title, picture, servings, cookTimes, upgrades, burnTimes=[0, 0, 0], opens=1)::
    item('EquipmentData', id, title, picture, upgrades, opens, {
      numberOfServings: servings,
      cookTime: cookTimes,
      burnTime: burnTimes,
    }),

  platesItem(id, title, picture, servings, upgrades, opens=1)::
    item('PlateData', id, title, picture, upgrades, opens, { numberOfServings: servings }),

  // What a dispenser sells.
  specialItem(id, title, picture, prices, upgrades, opens=1)::
    item('SpecialFoodItemData', id, title, picture, upgrades, opens, { itemCost: prices }),
}
