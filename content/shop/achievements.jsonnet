// The achievements, in the order in which the list shows them.
local achievements = import 'shop/achievements.libsonnet';
local a = achievements.element;

{
  'Achievements/Achievement-Data': achievements.table([
    [1, a('SERVE_CUSTOMERS', 'Happy Crowd', 'Serve %d customers', [50, 250, 1000], [5, 10, 25])],
    [2, a('GET_LIKES', 'Crowd Favourite', 'Earn %d likes', [25, 100, 400], [100, 250, 500], 'COINS')],
    [3, a('GET_3_COMBOS', 'Quick Hands', 'Make %d combos of three', [10, 50, 200], [5, 10, 20])],
    [4, a('USE_INSTANT_COOK', 'Fast Flame', 'Use instant cook %d times', [3, 10, 30], [100, 200, 400], 'COINS')],
    [5, a('USE_NO_FOOR_BURN', 'Never Burnt', 'Use burn proof %d times', [3, 10, 30], [100, 200, 400], 'COINS')],
    [6, a('USE_LOLLIPOP', 'Sweet Tooth', 'Give %d lollipops', [10, 50, 200], [5, 10, 20])],
    [7, a('BURN_FOOD', 'Smoky Kitchen', 'Burn %d dishes', [5, 25, 100], [50, 100, 200], 'COINS')],
    [8, a('TRASH_FOOD', 'Clean Counter', 'Throw away %d dishes', [5, 25, 100], [50, 100, 200], 'COINS')],
    [9, a('GET_KEYS', 'Key Keeper', 'Win %d keys', [5, 20, 60], [5, 15, 30])],
    [10, a('UNLOCK_RESTAURANT', 'Street Explorer', 'Open %d restaurants', [2, 3, 4], [10, 20, 40])],
    [11, a('GET_DAILY_REWARS', 'Regular', 'Collect %d daily rewards', [3, 7, 30], [200, 400, 800], 'COINS')],
    [12, a('SPEND_COINS', 'Big Spender', 'Spend %d coins', [500, 2500, 10000], [5, 10, 25])],
    [13, a('SERVE_CUSTOMERS', 'Rush Hour', 'Serve %d customers', [2000, 5000, 10000], [30, 50, 100])],
  ]),
}
