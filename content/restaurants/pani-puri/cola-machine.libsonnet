// The cola machine: a glass fills under the tap, and then colas hop to the coasters on its left.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('pani-puri');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/pani-puri/menu.libsonnet';

local machine = menu.items.colaMachine;
local tapX = [1.26, 1.26, 1.38];
local coasterXs = [[0], [-1.22, 0], [-1.36, -0.44, 0.48]];
local glassScale = [1, 1, 0.92];
local TRAY_Y = 0.14;
local middleOfGlass(level) = TRAY_Y + 0.68 * glassScale[level];

local pouringGlass(level) =
  local seconds = machine.table.cookTime[level];
  kitchen.fillingGlass('Pouring Glass', seconds, tapY=1.42 / glassScale[level])
  + s.children([kitchen.glassFront('Front'), kitchen.risingSplash('#F9E3BC', seconds, fullY=1)])
  + s.at(tapX[level], TRAY_Y) + s.scaled(glassScale[level]) + s.off;

local row(level) =
  local glasses = kitchen.dishes(
    'ColaDish', machine, level, 'Glass', { places: [[x, middleOfGlass(level)] for x in coasterXs[level]] },
    extra=s.disabled('GlassMove', { speed: 3, xCurve: anim.easeInOut }),
    fields={ glassMove: '.', dishScale: glassScale[level] }
  );
  s.object('Cola Row') + glasses
  + kitchen.tapArea([4.2, 3.3, 1.32])
  + s.with('ColaDishHandler', { colaDispenser: '..', colaDishes: glasses.members });

function(at) kitchen.dispenser(
  'ColaDispenser', machine, menu.cola, at,
  dialAt=[1.5, 2.42],
  fields={
    colaDishHandler: './Cola Row',
    colaSpwanPoint: './Spout',
    dispenserGlass: './Pouring Glass',
    onCookingStart: [kitchen.cue.sound('Pour Soda'), kitchen.cue.show('./Pouring Glass')],
    onCookingDone: [kitchen.cue.sound('Item Ready'), kitchen.cue.hide('./Pouring Glass')],
  },
  parts=function(level) s.children([row(level), pouringGlass(level), s.object('Spout') + s.at(tapX[level], middleOfGlass(level))])
)
