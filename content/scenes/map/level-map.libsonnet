local s = import 'lib/scene.libsonnet';

s.holder('Level Map', 'LevelSelectionView', {
  mainCamera: '/Main Camera',
  levelButtonTemplate: '@Map/Level Button',
  lockTemplate: '@Map/Lock',
  giftBoxTemplate: '@Map/Gift Box',
  restaurantCompleteRewardData: '@Restaurant-Gifts',
})
