local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local row(y, items) = s.row('Row', 30, items) + s.at(0, y);

{
  'Views/Popups': s.scene('Popups', [s.canvas('Interface', kit.order.hud, [
    kit.popup('Popup', 'Title', [700, 500], close='BaseView.ClosePopup') + s.with('BaseView'),
    s.image('Shared Veil', null) + s.stretched() + s.with('PopUpBlackBGAnimation', {
      myImage: '.',
      startColor: '#00000000',
      endColor: '#000000FF',
      inSpeed: 4,
      outSpeed: 4,
    }),
    kit.card('Plain Popup', [400, 300]) + s.off + s.with('PopUpAnimation', { endSize: 1, inSpeed: 0.3, outSpeed: 0.3 }),
  ])]),

  // One of everything, so that the bake checks the whole kit.
  'Views/Kit': s.scene('Kit', [s.canvas('Interface', kit.order.hud, [
    kit.panel('Panel', [1880, 1040], [
      row(400, [
        kit.button('Long', 'Later', null, colour='peacock'),
        kit.button('Low', 'Claim', null, [180, 72], 'marigold'),
        kit.priceButton('Price Button', 'gem', '12', null),
        kit.button('Video', 'Double it', null, [380, 110], 'purple', 'video-ad'),
        kit.playButton('Play', 'Play', null),
      ]),
      row(230, [
        kit.roundButton('Round', 'cog', null),
        kit.roundButton('Captioned', 'happy', null, 'rani', 'Happiness'),
        kit.closeButton('Close', null),
        kit.tileButton('Tile', 'instant-cook', null, children=[kit.badge('Count', '3') + kit.tileCorner]),
        kit.tileButton('Chosen', 'burn-proof', null, 'leaf', children=[kit.tick('Tick') + kit.tileCorner]),
        kit.tab('Selected', 'Kitchen', null, selected=true),
        kit.tab('Idle', 'Menu', null),
        kit.bubble('Bubble', 'Upgrade the stove <b>to cook faster!</b>', [270, 96], 60),
      ]),
      row(60, [
        kit.counter('Counter', 'coin', '1250', onAdd='BaseView.HideView'),
        s.object('Gap') + s.sized(70, 10),
        kit.price('Price', 'coin', '450'),
        kit.bar('Bar', fill=0.6, text='06 / 10'),
        kit.bar('Slim Bar', [300, 34], 'marigold', 0.7),
        kit.pill('Pill', 'Recommended', [210, 40], 'rani'),
      ]),
      row(-110, [kit.picture(item, kit.itemSprite(item), 120) for item in kit.items]),
      row(-330, [
        kit.well('Well', [400, 220], [kit.heading('Heading', 'Namaste, chef!')]),
        kit.card('Card', [400, 220], [kit.body('Body', 'Tap a puri to fill it, then <b>serve</b> it fresh.', [350, 180])]),
        kit.card('Teal Card', [400, 220], [kit.sign('Sign', 'Goal')], 'peacock'),
      ]),
    ]) + s.with('BaseView'),
  ])]),
}
