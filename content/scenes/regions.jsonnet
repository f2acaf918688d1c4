// Scene 4: the region list, three arches in a night sky.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local regions = import 'regions/catalogue.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local REACHABLE = (import 'regions/tables.jsonnet').reachableRegions;

// No key opens a region that the game does not have, or that no player may reach yet.
local hint(index) =
  if index < REACHABLE then kit.label('Hint', 'Win every key of\nthe ' + regions[std.max(index - 1, 0)].title, [340, 90], 32)
  else kit.pill('Hint', 'Closed', [230, 68], 'rani') + s.turned(5);

local card(index, region) =
  local face = s.image('Face', region.picture) + s.children([
    s.image('Locked', region.picture, null, { color: '#2B2F7790' }) + s.children([
      kit.icon('Padlock', 'lock', 210) + s.at(0, 20),
      hint(index) + s.at(0, -146),
    ]),
    kit.plate('Plate', [380, 96]) + s.at(0, -262),
    kit.heading('Title', region.title, [330, 80], 52) + s.at(0, -262),
    s.image('Here', 'map/chef-marker') + s.at(0, 270) + kit.bobbing(22, 0.9),
  ]);
  kit.pressable(region.title, [436, 548], face, 'RegionButton.OnRegionButtonClick')
  + s.at(540 * (index - (std.length(regions) - 1) / 2), 0)
  + anim.animator([anim.clip('Refuse', 0.45, anim.turn('Padlock', anim.eased([[0, 0], [0.08, 16], [0.2, -14], [0.32, 8], [0.45, 0]])))])
  + s.with('RegionButton', { regionIndex: index, lockedFace: 'Locked', currentMarker: 'Here', refusal: '.' });

{
  'Scenes/4': s.scene('Regions', [
    s.canvas('Interface', kit.order.hud, [
      s.image('Sky', 'kit/white', null, { color: '#5C52B8' }) + s.stretched(),
      kit.dim('Shade') + s.stretched(),
      kit.rays('Rays', 2800),
      effects.petals() + s.anchored(0.5, 1) + s.at(0, 30),
      kit.ribbon('Ribbon', 'Regions', 560) + s.at(0, 400),
      s.object('Cards', std.mapWithIndex(card, regions)) + s.at(0, -70),
      kit.roundButton('Back', 'back', 'RegionsUI.OnBack') + s.anchored(0, 1) + s.at(96, -90),
    ]) + s.with('RegionsUI', { buttonHolder: 'Cards' }),
  ]) + s.preloading(['kit', 'fx', 'loading']),
}
