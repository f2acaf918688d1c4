// The dialog of the test store.
local s = import 'lib/scene.libsonnet';
local products = import 'services/products.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local dialog = kit.popup('Dialog', 'Test Purchase', [900, 700], order=kit.order.modal, y=-40, children=[
  kit.well('Goods', [760, 290], [
    s.object('Showcase', [effects.halo('Halo', 330), kit.picture('Picture', 'kit/gems-1', 250)]) + s.at(-205, 0),
    kit.heading('Product', '', [380, 90], 62) + s.at(160, 50),
    kit.plate('Price Plate', [250, 80]) + s.at(160, -50),
    kit.text('Price', '', [220, 70], 46) + s.at(160, -50),
  ]) + s.at(0, 115),
  kit.body('Notice', 'This is a test purchase.\n<b>Nothing will be charged.</b>', [740, 110]) + s.at(0, -100),
  kit.button('Cancel', 'Cancel', 'TestPurchaseDialog.Cancel', [300, 110], 'chilli') + s.at(-180, -240),
  kit.button('Buy', 'Buy', 'TestPurchaseDialog.Buy', [300, 110]) + s.at(180, -240),
]);

{
  'Services/Test Purchase':
    s.canvas('Test Purchase', kit.order.modal, [dialog { active: true }]) + s.off + s.with('Modal')
    + s.with('TestPurchaseDialog', {
      listings: { [p.id]: { title: p.title, price: '$' + p.price, picture: p.picture } for p in products.all },
      title: 'Product',
      price: 'Price',
      picture: 'Picture',
    }),
}
