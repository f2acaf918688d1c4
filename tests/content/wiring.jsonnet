// One object for each of the framework's wiring components, all switched off.
local s = import 'lib/scene.libsonnet';

local lamp(on) = { call: 'SceneObject.SetActive', target: '/Lamp', argument: on };
local box(name, size) = s.image(name, 'kit/white', size);

{
  'Fixtures/Wiring': s.object('Wiring', [
    s.holder('Camera', 'Camera') + s.with('CameraSetting') + s.off,
    s.object('Lamp') + s.off,
    s.holder('Timed', 'DisableAfterTime', { waitTime: 1 }) + s.off
    + s.with('DoOnEnableDisable', { actionOnEnable: lamp(true), actionOnDisable: lamp(false) }),
    s.holder('Keys', 'CallEventOnKeyPress', {
      events: [{ key: 'A', eventToBeCalled: lamp(true) }, { key: 'B', eventToBeCalled: lamp(true), useHold: true }],
    }) + s.off,

    s.canvas('Canvas', 0, [
      box('Frame', [1000, 500]) + s.children([box('Anchored', [200, 100]) + s.at(100, 0) + s.with('AnchorSetUpdate')]) + s.off,
      s.row('Row', 0, [box('Left', [10, 10]), box('Right', [10, 10])]) + s.sized(600, 100) + s.with('HorizontalHandler') + s.off,
      box('Once', [100, 100]) + s.with('ButtonClickOnce') + s.off
      + s.with('Button', { onClick: ['ButtonClickOnce.DisableButton', lamp(true)] }),
    ]),
  ]),
}
