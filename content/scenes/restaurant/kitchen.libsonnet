// What builds and serves the kitchen of a shift.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';

[
  s.holder('Foods', 'FoodManager'),
  // The warning that food about to burn flashes.
  s.holder('Burn Colour', 'ColorLerpParent', {
    colors: [[0, '#FFFFFF'], [1, '#FFA58A']],
    animationCurve: anim.pulse,
    speed: 1.3,
  }),
  // New items wait for the loading screen to lift before they grow.
  s.holder('Kitchen Effects', 'RestaurantFXManager', { curve: anim.eased([[0, 0], [0.55, 0], [0.8, 1], [0.9, 0.9], [1, 1]]) }),
  s.holder('Kitchen', 'RestaurantLoader'),
]
