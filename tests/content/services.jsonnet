// No game, only what stands between it and the store and the advertisements; and the service shells that nothing
// reaches, with the bucket's tester and the older package handler. Tests point its one restaurant at their server.
local s = import 'lib/scene.libsonnet';

local restaurant = { version: 1, restaurantURL: 'http://127.0.0.1:9/ice-cream', diskRestaurantPath: 'ice-cream0' };

{
  'Fixtures/Services': s.scene('Services', [s.holder('AdsControl', 'AdsControl'), s.sprite('Sky', 'title/sky')]),

  'Fixtures/Shells': s.scene('Shells', [
    s.holder('DataManager', 'DataManager'),
    s.holder('AwsS3', 'AwsS3'),
    s.holder('Tester', 'AWSS3Tester'),
    s.holder('AssetsHandler', 'AssetsHandler', { assetsData: [restaurant] }),
    s.holder('DataTracking', 'DataTracking'),
    s.holder('BackEnd', 'BackEnd'),
    s.sprite('Sky', 'title/sky'),
  ]),
}
