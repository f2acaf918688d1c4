// The three popups that count keys: some are missing, all are in, and those for the next region.
local s = import 'lib/scene.libsonnet';
local regions = import 'regions/catalogue.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local popup(name, class, title, message, pictures, action, call) =
  kit.popup(name, title, [760, 680], close=class + '.OnClose', ribbonWidth=500, children=[
    kit.garlands([760, 680]),
    effects.halo('Halo', 440) + s.at(0, 125),
    kit.picture('Picture', pictures[0], 280) + s.at(0, 125),
    s.object('Keys', [
      kit.plate('Plate', [300, 84]),
      kit.icon('Key', 'key', 124) + s.at(-146, 0),
      kit.text('Collected', '0', [84, 70], 50, { align: 'RIGHT' }) + s.at(-42, 0),
      kit.text('Of', '/', null, 50) + s.at(22, 0),
      kit.text('Total', '10', [84, 70], 50, { align: 'LEFT' }) + s.at(86, 0),
    ]) + s.at(10, -68),
    kit.body('Message', message, [620, 120], 38) + s.at(0, -192),
    kit.playButton(action, action, class + '.' + call) + s.at(0, -330),
  ])
  + s.with(class, { collectKeysText: 'Collected', totalKeysToCollect: 'Total', picture: 'Picture', pictures: pictures })
  + kit.holdsMapStill;

s.object('Key Popups', [
  popup('Find Popup', 'FindPanel', 'Keys Needed', 'Win the <b>key</b> of every level\nto open this!', ['kit/big-lock', 'kit/big-gift'], 'Find', 'OnFindButtonClick'),
  popup('Open Popup', 'OpenPanel', 'Well Done!', 'You have every key.\n<b>Ten new levels</b> are waiting!', ['kit/big-lock'], 'Open', 'OnOpenClick'),
  popup('Region Keys Popup', 'WorldButtonPopup', 'Keys Needed', 'Win <b>every key</b> of this region\nto travel on!', [region.picture for region in regions], 'Find', 'OnFindClick'),
]) + s.stretched() + s.with('LockButtonPopUp', { findPanel: 'Find Popup', openPanel: 'Open Popup' })
