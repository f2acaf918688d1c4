// The popup that says there is no connection.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local size = [860, 640];
local retry(name, call) = kit.button(name, 'Retry', 'InternetFailPopUp.' + call, [270, 110]) + s.at(155, -205);

kit.popup('Offline Popup', 'No Connection', size, order=kit.order.notice, children=[
  kit.garlands(size),
  kit.icon('Picture', 'no-wifi', 200) + s.at(0, 135),
  kit.body('Message', 'Some restaurants have to be downloaded. Please check your connection and try again.', [700, 150]) + s.at(0, -50),
  kit.button('Cancel', 'Cancel', 'InternetFailPopUp.OnCancelClicked', [270, 110], 'chilli') + s.at(-155, -205),
  retry('Test Again', 'OnRetryFromMainSceneClicked'),
  retry('Fetch Again', 'OnRetryClicked'),
]) + s.with('InternetFailPopUp', { loadingView: 'Loading With Bar', startScreenRetry: 'Test Again', mapRetry: 'Fetch Again' })
