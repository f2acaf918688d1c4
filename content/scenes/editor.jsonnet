// The level editor, a program of its own that opens, edits, generates and saves the shifts of content/levels.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local levelEditor = import 'scenes/editor/level-editor.libsonnet';
local dynamicEditor = import 'scenes/editor/dynamic-editor.libsonnet';

local entry = kit.pressable('Entry', [190, 170], kit.card('Face', [190, 170]), { call: 'UpdateOrderFoodItem.OnClicked' },
                            { pressedScale: 1 })
              + s.children([
                s.object('Dish') + { size: [170, 110] } + s.at(0, 16),
                kit.text('Name', '', [176, 44], 22, { wrap: true }) + s.at(0, -58),
              ]) + s.with('UpdateOrderFoodItem', { foodPos: './Dish', nameText: './Name' });

local popups = [
  kit.popup('Error Popup', 'Level Editor', [1000, 480], [
    kit.body('Message', '', [900, 280], 34) + s.at(0, 40),
    kit.button('OK', 'OK', { call: 'ErrorPopup.OnOK' }) + s.at(0, -160),
  ], order=kit.order.notice) + s.with('ErrorPopup', { errorText: './Panel/Message' }),
  kit.popup('Save Prompt', 'Replace?', [820, 420], [
    kit.body('Question', '', [720, 160], 38) + s.at(0, 50),
    kit.button('Yes', 'Replace', { call: 'SavePrompt.OnYes' }, colour='chilli') + s.at(-160, -120),
    kit.button('No', 'Keep', { call: 'SavePrompt.OnNo' }, colour='peacock') + s.at(160, -120),
  ]) + s.with('SavePrompt', { questionText: './Panel/Question' }),
  kit.popup('Order Update', 'Choose a dish', [1240, 760], [
    s.object('Entries', []) + { size: [1140, 540] } + s.at(0, 60)
    + s.with('LayoutGroup', { direction: 'GRID', columns: 5, spacing: [30, 24], alignment: [0.5, 1] }),
    kit.button('Remove', 'Remove', { call: 'OrderUpdate.OnRemove' }, colour='chilli') + s.at(-170, -290),
    kit.button('Cancel', 'Cancel', { call: 'OrderUpdate.OnCancel' }, colour='peacock') + s.at(170, -290),
  ]) + s.with('OrderUpdate') + s.with('UpdateOrderReciepes', {
    orderUpdate: '.',
    entry: '/Interface/Templates/Entry',
    content: './Panel/Entries',
  }),
];

{
  'Scenes/Editor': s.scene('Editor', [
    // The game's package manager, switched off so that none of the game's start-up runs: the editor asks it for the
    // package of each downloaded restaurant that it opens.
    s.object('Managers') + s.with('RestaurantManager') + s.with('EditorFoodManager', { drawOrder: kit.order.hud + 100 })
    + s.with('AwsS3') + s.disabled('AssetsManager', { restaurantConfigData: '@Restaurant-Config-Data' })
    + s.with('EditorUI', {
      orderUpdate: '/Interface/Order Update',
      errorPopup: '/Interface/Error Popup',
      savePrompt: '/Interface/Save Prompt',
    }),
    s.canvas('Interface', kit.order.hud, [
      kit.patch('Background', [2400, 1440], kit.palette.cream),
      levelEditor,
      dynamicEditor,
      s.object('Templates', levelEditor.templates + dynamicEditor.templates + [entry]) + s.off,
    ] + popups),
  ]) + s.preloading(['kit']),
}
