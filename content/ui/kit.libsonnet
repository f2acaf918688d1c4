// The interface kit, from which every screen is built. Each function gives one object of lib/scene.libsonnet, centred
// on its origin and measured in reference pixels, to which `+` adds the rest:
//
//   kit.popup('Quit Popup', 'Leaving?', [760, 520], close='QuitView.OnClose', children=[
//     kit.body('Question', 'Do you want to quit?', [600, 120]) + s.at(0, 40),
//     kit.button('Yes', 'Yes', 'QuitView.OnYes', colour='chilli') + s.at(0, -150),
//   ]) + s.with('QuitView') + kit.holdsMapStill
//
// A `colour` is a name: leaf, peacock, chilli, marigold, rani or purple and, except for long buttons, indigo or stone.
// An `icon` is a name from art/kit/icons.svg without its prefix. The parts that code refers to are named in each
// comment, and are reached by paths such as 'Buy/Face/Label'.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

local THUMB = 110;
local grown(size, by) = [size[0] + by, size[1] + by];
local optional(value, make) = if value == null then [] else [make(value)];

{
  local kit = self,

  // The sorting orders of all canvases. The world takes 0 to 999.
  order:: {
    hud: 1000,
    popup: 2000,
    overPopup: 2200,  // a popup that another one opens
    reward: 2400,
    flight: 2600,  // coins, keys and toasts that cross the screen
    persistent: 3000,
    tutorial: 4000,
    loading: 5000,
    notice: 6000,  // what must be answered even while a scene loads
    developer: 8000,
    modal: 9000,
  },

  palette:: {
    marigold: '#F6A21E',
    saffron: '#F2711C',
    chilli: '#D7382B',
    rani: '#D6336C',
    peacock: '#0F8B8D',
    indigo: '#2B2F77',
    leaf: '#4C9A2A',
    cream: '#FFF4DC',
    ink: '#4A2511',
    faded: '#8A705E',
    gold: '#FFD45A',
    white: '#FFFFFF',
  },
  local palette = self.palette,

  // ---- Text. It shrinks to fit its `size`; `fields` are those of the engine's Text.

  style:: {
    ink(fontSize):: { fontSize: fontSize, color: palette.ink, accent: '#C2410C' },
    outlined(fontSize):: {
      fontSize: fontSize,
      color: palette.white,
      accent: palette.gold,
      outline: if fontSize < 30 then 3 else if fontSize < 56 then 4 else 6,
      outlineColor: palette.ink,
      shadow: [0, -2],
    },
    sign(fontSize):: self.outlined(fontSize) { face: 'TITLE', color: '#FFFBEA' },
  },
  local style = self.style,

  // Dark, on one line: for cream surfaces.
  text(name, text, size=null, fontSize=36, fields={}):: s.text(name, text, size, style.ink(fontSize) + fields),
  // Dark and wrapped.
  body(name, text, size, fontSize=38, fields={}):: kit.text(name, text, size, fontSize, { wrap: true } + fields),
  // White with an outline: for colour and for pictures.
  label(name, text, size=null, fontSize=40, fields={}):: s.text(name, text, size, style.outlined(fontSize) + fields),
  // Script lettering with an outline.
  sign(name, text, size=null, fontSize=64, fields={}):: s.text(name, text, size, style.sign(fontSize) + fields),
  // Pink script lettering: a heading on a cream surface.
  heading(name, text, size=null, fontSize=48, fields={})::
    s.text(name, text, size, { face: 'TITLE', fontSize: fontSize, color: palette.rani } + fields),

  // ---- Icons

  local hasSmall = std.set(std.split('coin gem heart key star star-empty clock lock customer like dish lollipop cone video-ad up tick', ' ')),
  local hasBig = std.set(std.split(
    'coin gem heart heart-lost infinite-heart key star star-empty gift lollipop cone instant-cook double-coins '
    + 'burn-proof clock plus-time plus-customers second-chance customer like dish no-burn no-dustbin no-customer-lost '
    + 'lock video-ad tasks happy free-gems stove chef-hat calendar no-ads no-wifi trophy muffin', ' '
  )),

  // The sprite of an icon that is sharpest at that size.
  iconSprite(icon, size=136)::
    if size <= 72 && std.setMember(icon, hasSmall) then 'kit/small-' + icon
    else if size > 150 && std.setMember(icon, hasBig) then 'kit/big-' + icon
    else 'kit/icon-' + icon,
  icon(name, icon, size=136):: kit.picture(name, kit.iconSprite(icon, size), size),
  // Any sprite, fitted into a square.
  picture(name, sprite, size):: s.image(name, sprite, [size, size], { preserveAspect: true }),

  // The members of `Items`, in their order, and the icon of each.
  items:: ['COINS', 'GEMS', 'MODAK', 'LOLIPOP', 'INSTA_COOK_BOOSTER', 'NO_FOOD_BURN_BUSTER', 'DOUBLE_COINS', 'ADDMORE_TIME', 'ADDMORE_CUSTOMER', 'TIMER'],
  itemIcons:: {
    COINS: 'coin',
    GEMS: 'gem',
    MODAK: 'cone',
    LOLIPOP: 'lollipop',
    INSTA_COOK_BOOSTER: 'instant-cook',
    NO_FOOD_BURN_BUSTER: 'burn-proof',
    DOUBLE_COINS: 'double-coins',
    ADDMORE_TIME: 'plus-time',
    ADDMORE_CUSTOMER: 'plus-customers',
    TIMER: 'infinite-heart',
  },
  itemSprite(item, size=136):: kit.iconSprite(kit.itemIcons[item], size),
  itemSprites(size=136):: [kit.itemSprite(item, size) for item in kit.items],

  // ---- Surfaces

  // A sprite that stretches sideways only, at any height. `body` is the height of its drawing, `box` that of the sprite.
  local strip(name, sprite, size, body, box, sideMargins=0, fields={}) =
    local scale = size[1] / body;
    s.image(name, sprite, [size[0] + sideMargins * scale, box * scale], { sliceScale: scale } + fields),

  // The ornate frame, at least 260 px each way. Its border takes 24 px of each side.
  panel(name, size, children=[])::
    s.object(name, [s.image('Frame', 'kit/popup-panel', grown(size, 80))] + children) + { size: size },
  // A sunken area of a panel.
  well(name, size, children=[]):: s.image(name, 'kit/well', size) + s.children(children),
  // A raised, outlined card: cream, or of a colour.
  card(name, size, children=[], colour=null)::
    s.image(name, if colour == null then 'kit/card' else 'kit/card-' + colour, size) + s.children(children),
  // A rounded patch of any tint.
  patch(name, size, tint):: s.image(name, 'kit/rounded', size, { color: tint }),
  // A title ribbon with its crest; `width` is that of the band. Parts: Title.
  ribbon(name, title, width=500):: s.object(name, [
    s.image('Crest', 'kit/crest') + s.at(0, 85),
    s.image('Band', 'kit/ribbon', [width + 180, 140]),
    kit.sign('Title', title, [width - 120, 90], 60, { outline: 5, outlineColor: '#6E1238' }) + s.at(0, 9),
  ]),
  // A speech bubble whose tail points down, `tailX` from its middle. Parts: Text.
  bubble(name, text, size, tailX=0, fontSize=26):: s.image(name, 'kit/bubble', size) + s.children([
    s.image('Tail', 'kit/bubble-tail') + s.at(tailX, -size[1] / 2 - 8),
    kit.body('Text', text, grown(size, -24), fontSize),
  ]),
  // Two marigold strings in the top corners of a panel of that size.
  garlands(size):: s.object('Garlands', [
    s.image('Left', 'kit/garland') + s.at(62 - size[0] / 2, size[1] / 2 - 116),
    s.image('Right', 'kit/garland') + s.at(size[0] / 2 - 62, size[1] / 2 - 116) + s.scaled([-1, 1]),
  ]),
  // Slowly turning rays.
  rays(name, size, tint='#FFFFFF18')::
    s.image(name, 'kit/sunburst', [size, size], { color: tint })
    + anim.looping(60, anim.turn('', [[0, 0, -6], [60, -360, -6]]), realTime=true),

  // ---- Labels

  // A word on a lozenge; the colour may also be cream or saffron. Parts: Label.
  pill(name, text, size=[160, 42], colour='cream')::
    local write = if colour == 'cream' then kit.text else kit.label;
    strip(name, 'kit/pill-' + colour, size, 42, 48, 6)
    + s.children([write('Label', text, [size[0] - 24, size[1]], std.floor(size[1] * 0.62)) + s.at(0, 1)]),
  // A count or a "!" on a ball: red, leaf or peacock. Parts: Label.
  badge(name, text, size=60, colour='red')::
    s.image(name, 'kit/badge-' + colour, [size, size])
    + s.children([kit.label('Label', text, [size * 0.75, size], std.floor(size * 0.56))]),
  tick(name, size=60):: s.image(name, 'kit/badge-tick', [size, size]),
  // A cream plate with a gold rim.
  plate(name, size):: strip(name, 'kit/counter', size, 74, 104, 20),
  // An amount on a plate, with its icon on the left end and, given `onAdd`, a plus button on the right.
  // Parts: Icon, Amount, Add.
  counter(name, icon, text, size=[260, 74], onAdd=null)::
    local taken = [size[1] * 0.62, if onAdd == null then 20 else 56];
    s.object(name, [
      kit.plate('Plate', size),
      kit.icon('Icon', icon, size[1] * 1.4) + s.at(8 - size[0] / 2, 0),
      kit.text('Amount', text, [size[0] - taken[0] - taken[1] - 16, size[1]], std.floor(size[1] * 0.56))
      + s.at((taken[0] - taken[1]) / 2 + 4, 0),
    ] + optional(onAdd, function(call) kit.plusButton('Add', call) + s.at(size[0] / 2, 0))) + { size: size },
  // A small counter. Parts: Icon, Amount.
  price(name, icon, text, size=[170, 62]):: kit.counter(name, icon, text, size),

  // A progress bar; code sets the fill amount of its part Fill. The fill is leaf, marigold, chilli, peacock or rani.
  // Parts: Fill and, given a text, Label.
  bar(name, size=[500, 60], colour='leaf', fill=0, text=null)::
    local isSlim = size[1] < 44;
    local inner = grown(size, -size[1] * (if isSlim then 0.28 else 0.36));
    s.object(name, [
      if isSlim then strip('Track', 'kit/bar-track-slim', size, 34, 40, 4) else strip('Track', 'kit/bar-track', size, 60, 66, 6),
      strip('Fill', 'kit/bar-fill-' + colour, inner, 38, 38, 0, { fillMethod: 'HORIZONTAL', fillAmount: fill }),
    ] + optional(text, function(t) kit.label('Label', t, size, std.floor(size[1] * (if isSlim then 0.75 else 0.52)))))
    + { size: size },

  // ---- Buttons. All shrink while held, play the button sound and are at least as large as a thumb. `onClick` is an
  // event, or null when code listens. Parts: Face, the picture, which holds the others.

  // Makes a button of any picture.
  pressable(name, size, face, onClick, fields={})::
    s.object(name, [face { name: 'Face' }]) + { size: size } + s.with('ButtonSound') + s.with('Button', {
      size: [std.max(size[0], THUMB), std.max(size[1], THUMB)],
      face: './Face',
      image: if face.components != [] && face.components[0].class == 'Image' then './Face',
      [if onClick != null then 'onClick']: onClick,
    } + fields),
  // A long button with whatever `children` on it. They look centred 6 px above the origin.
  blankButton(name, onClick, size, colour='leaf', children=[])::
    kit.pressable(name, size, strip('Face', 'kit/button-' + colour, size, 110, 150, 40) + s.children(children), onClick, {
      pressedSprite: 'kit/button-' + colour + '-pressed',
      disabledSprite: 'kit/button-disabled',
    }),
  // Parts: Label and, given an icon, Icon.
  button(name, text, onClick, size=[280, 110], colour='leaf', icon=null)::
    local lift = size[1] * 0.06;
    local iconSize = if icon == null then 0 else size[1] * 0.62;
    local side = size[1] * 0.22;
    kit.blankButton(name, onClick, size, colour, optional(icon, function(i)
      kit.icon('Icon', i, iconSize) + s.at(side + (iconSize - size[0]) / 2, lift)) + [
      kit.label('Label', text, [size[0] - 2 * side - iconSize, size[1] * 0.8], std.floor(size[1] * 0.42)) + s.at(iconSize / 2, lift),
    ]),
  // Parts: Icon, Label.
  priceButton(name, icon, price, onClick, size=[230, 100], colour='leaf'):: kit.button(name, price, onClick, size, colour, icon),
  // The one large button of a screen, in script lettering between two flowers. Parts: Label.
  playButton(name, text, onClick, size=[380, 128])::
    local flower(side, x) = s.image(side, 'kit/flower', [36, 36], { color: '#E2FBA8C0' }) + s.at(x, 7);
    kit.blankButton(name, onClick, size, 'leaf', [
      flower('Left Flower', 50 - size[0] / 2),
      flower('Right Flower', size[0] / 2 - 50),
      kit.sign('Label', text, [size[0] - 140, size[1]], std.floor(size[1] * 0.58), { outlineColor: '#23520F' }) + s.at(0, 10),
    ]),
  // An icon in a scalloped rim. Parts: Icon and, given a text, Caption with its Label.
  roundButton(name, icon, onClick, colour='peacock', text=null, size=120)::
    local scale = size / 120;
    kit.pressable(name, [size, size], s.image('Face', 'kit/round-' + colour, [164 * scale, 164 * scale]) + s.children(
      [kit.icon('Icon', icon, (if text == null then 80 else 94) * scale) + s.at(0, if text == null then 0 else 4)]
      + optional(text, function(t) kit.pill('Caption', t, [std.max(108, 30 + 12 * std.length(t)), 36]) + s.at(0, -60 * scale))
    ), onClick),
  closeButton(name, onClick):: kit.pressable(name, [116, 116], s.image('Face', 'kit/button-close'), onClick),
  plusButton(name, onClick):: kit.pressable(name, [106, 86], s.image('Face', 'kit/button-plus'), onClick),

  // A booster's icon in a frame: peacock when available, leaf when chosen, stone when locked, or marigold. Parts: Icon.
  tile(name, icon, colour='peacock', size=152)::
    s.image(name, 'kit/tile-' + colour, [size * 200 / 152, size * 200 / 152])
    + s.children([kit.icon('Icon', icon, size * 0.74) + s.at(0, 3)]),
  // Where a tile's badge, tick or lock goes.
  tileCorner:: s.at(64, -54),
  tileButton(name, icon, onClick, colour='peacock', size=152, children=[])::
    kit.pressable(name, [size, size], kit.tile('Face', icon, colour, size) + s.children(children), onClick),

  // A tab, whose foot is 50 px below its origin. Code swaps the sprite of its Face between `tabSprites`. Parts: Label.
  tabSprites:: { selected: 'kit/tab-selected', idle: 'kit/tab-idle' },
  tab(name, text, onClick, width=220, selected=false)::
    kit.pressable(name, [width, 100], s.image('Face', kit.tabSprites[if selected then 'selected' else 'idle'], [width, 100])
                                      + s.children([kit.label('Label', text, [width - 40, 60], 34) + s.at(0, -8)]), onClick, { pressedScale: 1 }),
  tabRail(name, width):: s.image(name, 'kit/tab-rail', [width, 28]),

  // ---- Fields, for the level editor's screens, which are worked with a mouse and keys.

  // A line to type in, sunken, that rises as a card while it has the focus. `kind` is INTEGER, DECIMAL or NAME.
  // Parts: Value, with Caret; Placeholder.
  textField(name, kind='NAME', size=[220, 60], placeholder='', fields={})::
    local textSize = [size[0] - 28, size[1]];
    s.image(name, 'kit/well', size) + s.children([
      kit.text('Placeholder', placeholder, textSize, std.floor(size[1] * 0.42), { color: palette.faded, align: 'LEFT' }),
      kit.text('Value', '', textSize, std.floor(size[1] * 0.5), { align: 'LEFT' }) + s.children([
        s.image('Caret', 'kit/rounded', [4, size[1] * 0.6], { color: palette.ink }) + s.off,
      ]),
    ]) + s.with('TextField', {
      contentKind: kind,
      textComponent: './Value',
      placeholder: './Placeholder',
      caret: './Value/Caret',
      image: '.',
      focusedSprite: 'kit/card',
    } + fields),
  // A card that shows its choice and, when clicked, lists the options below it as buttons. Parts: Caption, Arrow, List.
  dropdown(name, size=[260, 60], onChange=null, colour='peacock')::
    s.image(name, 'kit/card', size) + s.children([
      kit.text('Caption', '', [size[0] - 70, size[1]], std.floor(size[1] * 0.45)) + s.at(-22, 0),
      s.image('Arrow', 'kit/icon-next', [36, 36]) + s.at(size[0] / 2 - 30, 0) + s.turned(-90),
      s.column('List', 4, [], { fitsContent: true }) + { pivot: [0.5, 1], size: [size[0], 0] }
      + s.at(0, -size[1] / 2 - 6) + s.layered(kit.order.overPopup) + s.off,
      kit.button('Option', '', null, size, colour) + s.off,
    ]) + s.with('Dropdown', {
      caption: './Caption',
      list: './List',
      item: './Option',
      [if onChange != null then 'onValueChanged']: onChange,
    }),
  // A square that shows a tick while it is on.
  toggle(name, size=60, on=false, onChange=null)::
    s.image(name, 'kit/well', [size, size]) + s.children([s.image('Tick', 'kit/badge-tick', [size * 0.8, size * 0.8])])
    + s.with('Toggle', { graphic: './Tick', isOn: on, [if onChange != null then 'onValueChanged']: onChange }),

  // ---- Popups

  // Adds the spring in and out to an object, for the objects at these paths. Without a `dim` only the panel moves.
  // The animator cannot go beyond its end scale, so that is the top of the spring and the curves rest below it.
  springs(panel, dim=null)::
    local top = 1.06;
    s.with('PopUpInOutAnimation', {
      popUpObject: panel,
      backgroundBlackImage: dim,
      ignorBlackBG: dim == null,
      bgColor: [[0, '#FFFFFF00'], [1, '#FFFFFF']],
      bgAnimatonInCurve: anim.easeOut,
      bgAnimatonOutCurve: [[0, 1, 0], [1, 0, -2]],
      popUpAnimatonInCurve: [[0, 0, 3], [0.65, 1, 0], [1, 1 / top, 0]],
      popUpAnimatonOutCurve: [[0, 1 - 1 / top, 0], [0.25, 0, 0], [1, 1, 2.5]],
      poUpStartScale: 0,
      popUpEndScale: top,
      inSpeed: 0.32,
      outSpeed: 0.22,
      animateOnEnable: true,
    }),
  // The dark veil over the whole screen.
  dim(name='Dim'):: s.image(name, 'kit/dim') + s.stretched(),
  // A screen-filling object below a canvas, switched off, that shields all beneath it. Its children spring in over a
  // veil. Parts: Dim, Panel.
  overlay(name, children, order=kit.order.popup, y=0)::
    s.object(name, [kit.dim(), s.object('Panel', children) + s.at(0, y)])
    + s.stretched() + s.off + s.layered(order) + s.tappable() + kit.springs('./Panel', './Dim'),
  // An overlay with rays, a frame of that size, a title ribbon and, given `close`, a close button. The ribbon covers the
  // top 60 px of the frame and rises 140 px above it, so 800 px is the tallest that fits at y = -40.
  // Parts: Dim, Panel, and in it Ribbon (with Title) and Close.
  popup(name, title, size, children=[], close=null, order=kit.order.popup, y=-20, ribbonWidth=null)::
    local band = if ribbonWidth != null then ribbonWidth else std.clamp(size[0] - 320, 380, 640);
    kit.overlay(
      name,
      [kit.rays('Rays', 1900), s.image('Frame', 'kit/popup-panel', grown(size, 80))]
      + children
      + [kit.ribbon('Ribbon', title, band) + s.at(0, size[1] / 2 + 6)]
      + optional(close, function(call) kit.closeButton('Close', call) + s.at(size[0] / 2 - 2, size[1] / 2 - 8)),
      order,
      y,
    ),
  // Added to a popup of the map: the map does not scroll while it shows.
  holdsMapStill:: s.with('MapHold'),

  // ---- Idle motion, in real time. Each adds an animator to an object.

  pulsing(by=0.06, seconds=1.2):: anim.looping(seconds, anim.scale('', anim.swing(seconds, 1, 1 + by)), realTime=true),
  bobbing(by=10, seconds=2):: anim.looping(seconds, anim.moveY('', anim.swing(seconds, 0, by)), realTime=true),
}
