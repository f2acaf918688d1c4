// The gift for claiming all of a day's tasks.
local s = import 'lib/scene.libsonnet';
local gift = import 'scenes/map/gift-reveal.libsonnet';

local rewards = s.object('Rewards', [gift.reward('Item', 0, 320)]);
// Darker than the usual one, as the task panel lies beneath it.
local veil = s.image('Dim', 'kit/white') + s.stretched();

{
  'DailyTask/Daily Task Reward Animation': gift.screen('All Tasks Done!', rewards, 'DailyTaskRewardAnimation', {
    item: 'Item',
    itemTrail: 'Item/Trail',
    rewardImage: 'Item',
    quantityText: 'Item/Amount',
    inAlpha: [[0, '#1B104000'], [1, '#1B1040EC']],
  }, veil),
}
