// The title's test controls, which set the profile before the map is built from it.
local developerPanel = import 'ui/developer-panel.libsonnet';

local set(label, operation, number) = [label, { call: 'PlayerManager.' + operation, argument: std.toString(number) }];

developerPanel(
  [set('Level ' + level, 'SetLevelNo', level) for level in [1, 6, 11, 22, 31, 61, 90]]
  + [set('9999 coins', 'SetCoins', 9999), set('999 gems', 'SetGems', 999)],
  'A level starts a new player there and erases everything stored',
)
