// Where everything on the map's HUD stands. Each entry is added to an object directly below the HUD: `button + places.shop`.
local s = import 'lib/scene.libsonnet';

local topLeft(x, y) = s.anchored(0, 1) + s.at(x, -y);
local topRight(x, y) = s.anchored(1, 1) + s.at(-x, -y);

{
  lives: topLeft(284, 69),  // 520 x 80
  coins: topRight(694, 68),  // a counter 268 wide, with its plus button
  gems: topRight(328, 68),  // a counter 216 wide, with its plus button
  settings: topRight(82, 70),

  // Round buttons with captions. Those that come later in the game stand lower, but all of them above the gates and
  // levels that the path brings to the left edge, and above a gate at the top of its hop.
  freeGems: topLeft(86, 186),
  daily: topLeft(86, 332),
  happiness: topLeft(86, 478),
  shop: topRight(82, 228),
  lollipops: topRight(82, 384),
  // In the top row, where the path never reaches; down either edge it would cover the levels there.
  regions: topLeft(800, 72),
}
