// The words in which a region's scenery is written. Places are picture pixels, as in the art: x from the
// left edge of the stretch or layer, y down from the top of a 1920 x 1080 screen. A piece stands on its place.
{
  // `motion` names an entry of motions.libsonnet.
  put(sprite, x, y, scale=1, flip=false, motion=null):: {
    sprite: sprite,
    x: x,
    y: y,
    scale: [if flip then -scale else scale, scale],
    motion: motion,
    riders: [],
  },

  // One piece at each of several x.
  row(sprite, xs, y, scale=1):: [self.put(sprite, x, y, scale) for x in xs],

  // Copies of a tile whose origin is its left edge, side by side from x = `from` until `to` is covered.
  tiles(sprite, width, from, to, y=0)::
    self.row(sprite, [from + width * i for i in std.range(0, std.ceil((to - from) / width) - 1)], y),

  // A sprite 100 px wide that is the same from left to right, stretched between two x.
  band(sprite, from, to):: self.put(sprite, (from + to) / 2, 0) { scale: [(to - from) / 100, 1] },

  // A list of pieces again and again, `period` px apart, until `to` is reached.
  repeat(pieces, period, to):: [
    piece { x+: period * i }
    for i in std.range(-1, std.ceil(to / period))
    for piece in pieces
    if piece.x + period * i > -600 && piece.x + period * i < to + 300
  ],
}
