// Added to the map's canvas: the root through which code reaches its views.
local s = import 'lib/scene.libsonnet';

s.with('MainUI', {
  cam: '/Main Camera',
  levelSelectionView: '/Level Map',
  parentTrantform: 'Run-time Popups',
  levelPopUpView: 'Level Popup',
  noJobAvailablePopUp: 'No Job Popup',
  currencyAndLifeHandlerView: 'Counters',
  energySystemUIManager: 'Lives',
  noLifeAvailablePopUp: 'No Lives Popup',
  lockButtonPopUp: 'Key Popups',
  worldButtonPopup: 'Region Keys Popup',
  dailyHappinessPanel: 'Happiness Tasks',
  inGameShopPopUpView: 'Shop Popup',
  freeGemsPopup: 'Free Gems Popup',
  lolipopUIManager: 'Lollipop Popups',
  Lollipop: 'HUD/Lollipops',
  settingView: 'Settings Popup',
  applicationQuitPopup: 'Quit Popup',
  rewardFeedbackView: 'Reward Popup',
  rewardParticlesView: 'Reward Effects',
  gemsPosition: 'Gems Landing',
  giftBoxDestinationTransforms: ['Coins Landing', 'Gems Landing', 'Boosters Landing', 'Boosters Landing', 'Boosters Landing'],
})
