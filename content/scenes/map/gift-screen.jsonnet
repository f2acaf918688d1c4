// The gift for a completed restaurant.
local s = import 'lib/scene.libsonnet';
local gift = import 'scenes/map/gift-reveal.libsonnet';

local SLOTS = std.range(0, 4);
local item(slot) = 'Item ' + slot;

local rewards =
  s.object('Rewards', [gift.reward(item(slot), 310 * (slot - 2), 230) for slot in SLOTS])
  + s.with('RestaurantCompletePopup', {
    restaurantCompleteRewardData: '@Restaurant-Gifts',
    sprites: [item(slot) for slot in SLOTS],
    labels: [item(slot) + '/Amount' for slot in SLOTS],
  });

{
  'RestaurantCompletePopup/Panel - Gift Box': gift.screen('Restaurant Complete!', rewards, 'GiftBoxView', {
    restaurantCompletePopup: 'Rewards',
    items: [item(slot) for slot in SLOTS],
    itemTrails: [item(slot) + '/Trail' for slot in SLOTS],
  }),
}
