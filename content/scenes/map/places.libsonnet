// Where everything on the map's HUD stands. Each entry is added to an object directly below the HUD: `button + places.shop`.
local s = import 'lib/scene.libsonnet';

local topLeft(x, y) = s.anchored(0, 1) + s.at(x, -y);
local topRight(x, y) = s.anchored(1, 1) + s.at(-x, -y);

{
  lives: topLeft(284, 69),  // 520 x 80
  coins: topRight(694, 68),  // a counter 268 wide, with its plus button
  gems: topRight(328, 68),  // a counter 216 wide, with its plus button
  settings: topRight(82, 70),

  // Round buttons with captions. Those that come later in the game stand lower.
  freeGems: topLeft(86, 208),
  daily: topLeft(86, 366),
  happiness: topLeft(86, 524),
  shop: topRight(82, 228),
  lollipops: topRight(82, 384),
  regions: s.anchored(1, 0) + s.at(-94, 106),
}
