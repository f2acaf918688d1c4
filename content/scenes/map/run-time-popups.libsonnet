// The parent of the screens that are made from templates.
local s = import 'lib/scene.libsonnet';

s.object('Run-time Popups') + s.stretched()
+ s.with('RestaurantCompleteRewardsManager', { parentTransform: '.' })
+ s.with('DailyRewardsManager', { parentTransform: '.' })
