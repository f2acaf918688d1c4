// What the daily tasks are drawn from: twelve kinds of three variants each, and the gifts for finishing a day.
local task(headLine, icon, text, targets, coins) = {
  headLine: headLine,
  taskSprite: 'kit/icon-' + icon,
  task: [text % target for target in targets],
  target: targets,
  coinsReward: coins,
};

// A gift holds from `least` to `most` of its item.
local gift(item, icon, least, most) = {
  rewardItem: item,
  rewardSprite: 'kit/big-' + icon,
  minRange: least,
  maxRange: most + 1,
};

{
  dailyTaskElements: {
    LOLIPOP: task('Sweet Treat', 'lollipop', 'Give %d lollipops', [2, 3, 5], [60, 90, 140]),
    MODAK: task('Cool Heads', 'cone', 'Use %d soft cones', [2, 3, 4], [100, 150, 200]),
    DISH: task('Busy Kitchen', 'dish', 'Serve %d dishes', [40, 70, 110], [80, 130, 200]),
    LIKE: task('Crowd Favourite', 'like', 'Earn %d likes', [15, 30, 50], [80, 140, 210]),
    TIPSCOINS: task('Keep the Change', 'happy', 'Earn %d coins in tips', [50, 100, 180], [80, 130, 200]),
    COMBOCOINS: task('Quick Money', 'double-coins', 'Earn %d coins from combos', [40, 80, 140], [90, 140, 210]),
    COINS: task('Good Business', 'coin', 'Earn %d coins', [500, 900, 1500], [80, 130, 200]),
    NUMBEROFCOMBOS: task('Fast Hands', 'star', 'Make %d combos', [6, 12, 20], [80, 140, 210]),
    SPENDCOINS: task('Shiny and New', 'stove', 'Spend %d coins on upgrades', [300, 600, 1000], [80, 140, 220]),
    KEYS: task('Open Doors', 'key', 'Win %d keys', [2, 3, 4], [110, 160, 220]),
    BOOSTERUSED: task('A Little Help', 'instant-cook', 'Use %d boosters', [2, 4, 6], [80, 140, 200]),
    SERVERDCUSTOMER: task('Full House', 'customer', 'Serve %d customers', [25, 45, 70], [80, 130, 200]),
  },
  dailyTaskRewards: [
    gift('COINS', 'coin', 200, 400),
    gift('GEMS', 'gem', 4, 8),
    gift('MODAK', 'cone', 1, 2),
    gift('LOLIPOP', 'lollipop', 3, 5),
    gift('INSTA_COOK_BOOSTER', 'instant-cook', 1, 2),
    gift('NO_FOOD_BURN_BUSTER', 'burn-proof', 1, 2),
    gift('DOUBLE_COINS', 'double-coins', 1, 2),
    gift('ADDMORE_TIME', 'plus-time', 1, 1),
    gift('ADDMORE_CUSTOMER', 'plus-customers', 1, 1),
    gift('TIMER', 'infinite-heart', 30, 30),
  ],
}
