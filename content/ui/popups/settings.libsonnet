// The settings popup of the map, and its credits page.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SIZE = [820, 620];

local page(name, title, close, children) = kit.panel(name, SIZE, [kit.garlands(SIZE)] + children + [
  kit.ribbon('Ribbon', title) + s.at(0, SIZE[1] / 2 + 6),
  kit.closeButton('Close', close) + s.at(SIZE[0] / 2 - 2, SIZE[1] / 2 - 8),
]);

local switch(name, sprite, call) = kit.well(name + ' Well', [260, 300], [
  kit.pressable(name, [180, 180], s.image('Face', sprite), call) + s.at(0, 36),
  kit.heading('Caption', name, [220, 70]) + s.at(0, -98),
]);

local credit(name, heading, text, y) = s.object(name, [
  kit.heading('Heading', heading, [520, 56], 42) + s.at(0, 26),
  kit.text('Text', text, [680, 44], 30) + s.at(0, -26),
]) + s.at(0, y);

kit.overlay('Settings Popup', y=-20, children=[
  kit.rays('Rays', 1900),
  page('Settings Page', 'Settings', 'SettingView.OnClose', [
    switch('Music', 'kit/switch-music-on', 'SettingView.OnMusicToggle') + s.at(-148, 66),
    switch('Sound', 'kit/switch-sound-on', 'SettingView.OnSoundToggle') + s.at(148, 66),
    kit.button('Credits', 'Credits', 'SettingView.OnCredits', [340, 110], 'peacock', 'info') + s.at(0, -182),
  ]),
  page('Credits Page', 'Credits', 'SettingView.OnCreditsCloseButton', [
    credit('Makers', 'Game, pictures and music', 'The Pantry Bloom team', 165),
    credit('Lettering', 'Lettering', 'Quicksand and Leckerli One', 30),
    credit('Thanks', 'With thanks to', 'The street cooks of India, and you', -105),
    kit.icon('Dish', 'dish', 104) + s.at(0, -216),
  ]) + s.off,
]) + kit.holdsMapStill + s.with('SettingView', {
  settingPanel: 'Settings Page',
  creditPopUp: 'Credits Page',
  musicButton: 'Music',
  soundButton: 'Sound',
  musicOnSprite: 'kit/switch-music-on',
  musicOffSprite: 'kit/switch-music-off',
  soundOnSprite: 'kit/switch-sound-on',
  soundOffSprite: 'kit/switch-sound-off',
})
