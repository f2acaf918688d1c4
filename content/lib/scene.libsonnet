// Objects of scenes and templates. Each function gives one object, to which `+` adds the rest:
//
//   s.sprite('Lid', 'pani-puri/lid', order=210) + s.at(1, 0.5) + s.with('Lamp', { glow: 'Glow' }) + s.off
{
  local s = self,

  object(name, children=[]):: { name: name, components: [], children: children },
  component(class, fields={}):: { class: class } + fields,
  // An object that holds one component: a manager, or one of several data assets in a document.
  holder(name, class, fields={}):: s.object(name) + s.with(class, fields),
  // For the atlases that a scene draws from only later, so that no frame waits for one.
  preloading(atlases):: s.with('AtlasPreloader', { atlases: atlases }),
  scene(name, children):: s.object(name, [s.holder('Main Camera', 'Camera')] + children),

  // What can be added to an object.
  with(class, fields={}):: { components+: [{ class: class } + fields] },
  disabled(class, fields={}):: s.with(class, fields { enabled: false }),
  children(list):: { children+: list },
  at(x, y):: { position: [x, y] },
  sized(width, height):: { size: [width, height] },
  scaled(scale):: { scale: scale },
  turned(degrees):: { rotation: degrees },
  off:: { active: false },
  // Measures the position from a point of the parent's rectangle: (0, 0) is its bottom left, (1, 1) its top right.
  anchored(x, y):: { anchor: [x, y] },
  // Fills the parent's rectangle, less a margin on every side.
  stretched(margin=0):: { anchorMin: [0, 0], anchorMax: [1, 1], size: [-2 * margin, -2 * margin] },
  tappable(size=null, offset=[0, 0], order=null):: s.with('TapArea', { size: size, offset: offset, sortingOrder: order }),
  grouped(order):: s.with('SortingGroup', { sortingOrder: order }),
  // Moves this part of an interface to a sorting order of its own.
  layered(order):: s.with('Canvas', { sortingOrder: order }),

  // The world, in units of 100 pixels.
  sprite(name, sprite, order=0, fields={})::
    s.holder(name, 'SpriteRenderer', { sprite: sprite, sortingOrder: order } + fields),
  particles(name, fields):: s.holder(name, 'ParticleEffect', fields),

  // The interface, in reference pixels.
  canvas(name, order, children=[])::
    s.object(name, children) + { scale: 0.01, size: [1920, 1080] } + s.with('Canvas', { sortingOrder: order, fitsScreen: true }),
  // A piece of interface that stands in the world, such as a dial over a pan.
  worldCanvas(name, order, children=[]):: s.object(name, children) + { scale: 0.01 } + s.layered(order),
  // Without a size, the sprite has its own.
  image(name, sprite, size=null, fields={})::
    s.holder(name, 'Image', { sprite: sprite } + fields) + (if size == null then {} else { size: size }),
  text(name, text, size=null, fields={})::
    s.holder(name, 'Text', { text: text } + fields) + (if size == null then {} else { size: size }),
  row(name, spacing, children, fields={})::
    s.object(name, children) + s.with('LayoutGroup', { direction: 'HORIZONTAL', spacing: spacing } + fields),
  column(name, spacing, children, fields={})::
    s.object(name, children) + s.with('LayoutGroup', { direction: 'VERTICAL', spacing: spacing } + fields),
  // A window on `content`, which is usually a row or column with `fitsContent`.
  scrollView(name, size, content, vertical=false)::
    s.object(name, [content]) + { size: size } + s.with('Mask')
    + s.with('ScrollView', { content: './' + content.name, vertical: vertical }),
}
