// The eleven steps of generated shifts, from a kitchen that is hardly upgraded to one that is fully upgraded and
// hard. Nothing in the game generates a shift yet.
local s = import 'lib/scene.libsonnet';

local step(index) = s.holder('Step %d' % index, 'DifficultyConfigSO', {
  foodDensity: 1.3 + 0.15 * index,
  nextCustomerTime: 6.5 - 0.35 * index,
  customerWaitTime: 32 - index,
  initialCustomerSpawns: 1 + std.floor(index / 3),
});

{
  'Difficulty-Steps': s.object('Difficulty Steps', [step(index) for index in std.range(0, 10)]),
}
