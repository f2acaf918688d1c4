// A little of everything that the platform draws and plays: art, text, a button, particles and a sound.
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local switch(target, on) = { call: 'SceneObject.SetActive', target: target, argument: on };

local serveButton = s.image('Serve', 'kit/button-leaf', [380, 150]) + s.at(0, -250) + s.with('Button', {
  onClick: [
    switch('Before', false),
    switch('After', true),
    { call: 'AudioPlayer.Play', argument: 'Ready' },
  ],
}) + s.children([kit.label('Label', 'Serve it', [280, 90], 48) + s.at(0, 7)]);

{
  'Fixtures/Showcase': s.scene('Showcase', [
    s.holder('Sounds', 'AudioPlayer', { items: [{ id: 'Ready', sound: 'item-ready', category: 'SFX' }] }),
    s.sprite('Sky', 'title/sky'),
    s.canvas('Interface', 10, [
      kit.panel('Panel', [1000, 760]),
      kit.ribbon('Ribbon', 'Showcase') + s.at(0, 386),
      kit.body('Before', 'A hungry guest is waiting.\nAVA To <b>fill</b> jiffy, 1234567890!', [800, 200], 48),
      s.object('After', [
        s.image('Patch', null, [100, 100], { color: kit.palette.peacock }) + s.at(-300, 100),
        s.image('Dish', 'loading/puri-plate') + s.at(0, 100),
        kit.sign('Thanks', 'Delicious, thank you!', [800, 120], 72) + s.at(0, -90),
        effects.sparkleBurst() + s.at(0, 100),
      ]) + s.off,
      serveButton,
    ]),
  ]),
}
