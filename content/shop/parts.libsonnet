// What several of the shop's screens share.
local s = import 'lib/scene.libsonnet';
local places = import 'scenes/map/places.libsonnet';
local currency = import 'ui/currency.libsonnet';
local kit = import 'ui/kit.libsonnet';

// Large enough to cover the map's counter of that width, plus button and all.
local counter(name, icon, width) = s.object(name, [kit.counter('Face', icon, '0', [width + 70, 84]) + s.at(27, 0)]);

{
  // The room under the shop's tabs.
  PAGE:: [1560, 570],

  // Added to a popup: the map's counters once more, above its veil.
  showsCounters:: s.children([currency.panel('ShopCurrencyPanel', counter('Coins', 'coin', 268) + places.coins, counter('Gems', 'gem', 216) + places.gems)]),

  // A price in money, for when the store names none.
  fallbackPrice(product):: '$ ' + product.price,
  // Rays that turn inside a card of that size.
  shine(size, x=0, y=0)::
    s.object('Shine', [kit.rays('Rays', std.max(size[0], size[1]) * 1.3, '#FFFFFF48') + s.at(x, y)])
    + s.sized(size[0] - 16, size[1] - 24) + s.at(0, 4) + s.with('Mask'),
  seal(text):: s.image('Seal', 'shop/seal') + s.turned(-12) + s.children([kit.label('Label', text, [84, 70], 29, { lineHeight: 0.95 })]),

  // A picture, a few words and an OK button, over another popup. Parts: Picture, Message, OK.
  notice(name, title, picture, message, onOk, close=null)::
    kit.popup(name, title, [820, 640], close=close, order=kit.order.overPopup, y=-40, children=[
      kit.garlands([820, 640]),
      kit.picture('Picture', picture, 230) + s.at(0, 130),
      kit.body('Message', message, [700, 130], 40) + s.at(0, -60),
      kit.button('OK', 'OK', onOk) + s.at(0, -205),
    ]),
  gemsMessageBox(name, message='')::
    self.notice(name, 'Oh no!', 'kit/big-gem', message, 'IapMessageBox.OnOk') + s.with('IapMessageBox', { message: 'Message' }),
}
