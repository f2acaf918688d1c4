// What the gift box of each restaurant holds, region by region. The gift box screen has five slots, of which the first
// flies to the coin counter and the second to the gem counter.
local kit = import 'ui/kit.libsonnet';

local reward(item, amount) = {
  items: item,
  sprite: kit.itemSprite(item, 272),
  quentity: amount,
  itemText: if item == 'TIMER' then amount + ' min' else 'x' + amount,
};
local gift(coins, gems, more) = { eachrestaurantRewardDatas: [reward('COINS', coins), reward('GEMS', gems)] + more };

local boosters(amount) = [reward(item, amount) for item in ['INSTA_COOK_BOOSTER', 'NO_FOOD_BURN_BUSTER', 'DOUBLE_COINS']];
local treats(amount) = [reward('LOLIPOP', amount), reward('MODAK', amount), reward('TIMER', 30)];
local rescues(amount) = [reward('ADDMORE_TIME', amount), reward('ADDMORE_CUSTOMER', amount), reward('TIMER', 60)];

local regions = [
  [gift(500, 10, boosters(3)), gift(1000, 15, treats(3)), gift(1500, 20, boosters(3)), gift(2500, 30, rescues(2))],
  [gift(2500, 20, boosters(4)), gift(3000, 25, treats(5)), gift(4000, 40, rescues(3))],
  [gift(4000, 25, boosters(5)), gift(4500, 30, treats(5)), gift(6000, 60, rescues(3))],
];

{
  'Restaurant-Gifts': {
    class: 'RestaurantCompleteRewardData',
    regionRewards: [{ restaurantCompleteRewards: gifts } for gifts in regions],
  },
}
