// The map's test controls, which exist only under --developer.
local s = import 'lib/scene.libsonnet';
local developerPanel = import 'ui/developer-panel.libsonnet';

local CONTROLS = [
  ['+100 coins', 'MainUI.Get100Coins'],
  ['No +3 customers', 'MainUI.GetTestOutOfCustomer'],
  ['Add Life', 'EnergySystemUIManager.OnAddButtonClock'],
  ['Use Life', 'EnergySystemUIManager.OnUseButtonClick'],
  [' Activate Infinite Life', 'EnergySystemUIManager.InfiniteLifeClick'],
  ['End Infinite Life', 'EnergySystemUIManager.OnDeactivateInfiniteLife'],
  ['Erase settings', 'LolipopUIManager.OnResetClick'],
];

developerPanel(CONTROLS, 'Reward popup:  T coins,  Y gems,  U name,  I close') + s.with('RewardTestScript', {
  rewardFeedbackView: 'Reward Popup',
  targetSprte: 'kit/coins-3',
  fromToTo: [0, 250],
  text: 'Bag of coins',
})
