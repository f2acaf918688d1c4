// The map's test controls, which exist only under --developer.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local CONTROLS = [
  ['+100 coins', 'MainUI.Get100Coins'],
  ['No +3 customers', 'MainUI.GetTestOutOfCustomer'],
  ['Add Life', 'EnergySystemUIManager.OnAddButtonClock'],
  ['Use Life', 'EnergySystemUIManager.OnUseButtonClick'],
  [' Activate Infinite Life', 'EnergySystemUIManager.InfiniteLifeClick'],
  ['End Infinite Life', 'EnergySystemUIManager.OnDeactivateInfiniteLife'],
  ['Erase settings', 'LolipopUIManager.OnResetClick'],
];

local show(on) = { call: 'SceneObject.SetActive', target: 'Developer Controls', argument: on };

local height = 120 * std.ceil(std.length(CONTROLS) / 3) + 160;

local controls = kit.card('Controls', [1040, height], colour='indigo', children=[
  s.holder('Buttons', 'LayoutGroup', { direction: 'GRID', columns: 3, spacing: [16, 10] }) + s.sized(1000, height - 160) + s.at(0, 20)
  + s.children([kit.button(control[0], control[0], control[1], [310, 110], 'peacock') for control in CONTROLS]),
  kit.label('Keys', 'Reward popup:  T coins,  Y gems,  U name,  I close', [960, 50], 30) + s.at(0, 56 - height / 2),
  kit.closeButton('Close', show(false)) + s.at(510, height / 2 - 10),
]) + { name: 'Developer Controls' } + s.tappable() + s.off;

s.object('Developer Panel', [
  kit.button('Developer', 'Dev', show(true), [130, 70], 'purple') + s.anchored(0, 0) + s.at(90, 56),
  controls,
]) + s.stretched() + s.layered(kit.order.developer) + s.with('DeveloperOnly') + s.with('RewardTestScript', {
  rewardFeedbackView: 'Reward Popup',
  targetSprte: 'kit/coins-3',
  fromToTo: [0, 250],
  text: 'Bag of coins',
})
