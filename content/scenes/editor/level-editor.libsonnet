// The level editor's first screen: a shift's fields, the menu with how often each dish is ordered, and the orders.
local parts = import 'scenes/editor/parts.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local TOP = 380;
local line(index, label, control) = parts.labelled(index, TOP, label, control);
local field = parts.field;
local dropdown = parts.dropdown;

local screen = '/Interface/Level Editor';
local show(name, on) = { call: 'SceneObject.SetActive', argument: on, target: '/Interface/' + name };

local card = kit.card('Card', [760, 150], [
  kit.badge('Number', '1', 64, 'peacock') + s.at(-330, 0),
] + [
  kit.pressable('Place %d' % i, [160, 130], kit.well('Face', [160, 130]), { call: 'EditorOrderButton.OnClicked' },
                { pressedScale: 1 })
  + s.with('EditorOrderButton', { editorOrder: '..', index: i }) + s.at(-195 + 170 * i, 0)
  for i in [0, 1, 2]
] + [
  kit.pill('Cost', '0-0-0', [140, 48]) + s.at(305, 0),
]) + s.with('EditorOrder', {
  orderNo: './Number/Label',
  costTotalText: './Cost/Label',
  buttons: ['./Place 0', './Place 1', './Place 2'],
});

s.object('Level Editor', [
  s.object('Top', [
    kit.heading('Title', 'Level Editor', [360, 80], 56) + s.at(-760, 470),
    kit.textField('Shift', 'NAME', [260, 60], 'region-level-shift', { onEndEdit: { call: 'EditorHandler.CloseUnorderedDishes' } })
    + s.at(-410, 470),
    parts.button('Load', 'Load', { call: 'EditorHandler.LoadLevel' }) + s.at(-160, 470),
    parts.button('Save', 'Save', { call: 'EditorHandler.SaveLevel' }) + s.at(45, 470),
    parts.button('Reset', 'Reset', { call: 'EditorHandler.ResetEverything' }, 'chilli') + s.at(250, 470),
    parts.button('Generate', 'Generate', { call: 'EditorOrderHandler.GenerateLevel', target: screen + '/Orders' },
                 'marigold') + s.at(455, 470),
    kit.button('Dynamic Editor', 'Dynamic Editor', [show('Dynamic Editor', true), show('Level Editor', false)],
               [300, 84], 'peacock') + s.at(750, 470),
  ]),
  parts.menu('ReciepeLoader'),
  s.object('Fields', [
    line(0, 'Target', dropdown('Target', { call: 'MultiplierHandler.OnValueChanged' })),
    line(1, 'Target value', field('Target Value', 'INTEGER')),
    line(2, 'Limit', dropdown('Limit')),
    line(3, 'Limit value', field('Limit Value', 'INTEGER')),
    line(4, 'Special rule', dropdown('Special Rule')),
    line(5, 'Multiplier', field('Multiplier', 'INTEGER')),
    line(6, 'First customer (s)', field('First Customer', 'DECIMAL')),
    line(7, 'Next customer (s)', field('Next Customer', 'DECIMAL')),
    line(8, 'Time variation (s)', field('Time Variation', 'DECIMAL')),
    line(9, 'Customer wait (s)', field('Customer Wait', 'DECIMAL')),
    line(10, 'Customers at start', field('Initial Customers', 'INTEGER')),
    line(11, 'Difficulty', dropdown('Difficulty')),
    line(12, 'Total orders', field('Total Orders', 'INTEGER')),
    line(13, 'Total items', field('Total Items', 'INTEGER')),
  ]) + s.at(-150, 0) + s.with('LevelConfigEditor', {
    difficulty: './Line Difficulty/Difficulty',
    levelConfigDropDown: './Line Target/Target',
    constraintDropDown: './Line Limit/Limit',
    specialConstraintDropDown: './Line Special rule/Special Rule',
    levelConfigText: './Line Target value/Target Value',
    constraintText: './Line Limit value/Limit Value',
    multiplierText: './Line Multiplier/Multiplier',
    nextCustomerTimeText: './Line Next customer (s)/Next Customer',
    curstomerVariationTimeText: './Line Time variation (s)/Time Variation',
    firstCustomerSpawnTimeText: './Line First customer (s)/First Customer',
    customerWaitTimeText: './Line Customer wait (s)/Customer Wait',
    initialCustomerSpawnsText: './Line Customers at start/Initial Customers',
    defaultMultiplier: '10',
  }) + s.with('MultiplierHandler', {
    backGround: './Line Multiplier/Multiplier',
    dropdown: './Line Target/Target',
    paying: '#CFEFB8',
  }) + s.with('DifficultyHandler', {
    levelConfigEditor: '.',
    editorOrderHandler: screen + '/Orders',
    presets: [
      { initialCustomerSpawns: 1, firstCustomerSpawnTime: 3, customerWaitTime: [24, 30], timeVariation: [0.1, 0.25], nextCustomerTime: 5, density: [1.4, 1.7] },
      { initialCustomerSpawns: 1, firstCustomerSpawnTime: 3, customerWaitTime: [23, 29], timeVariation: [0.1, 0.25], nextCustomerTime: 4.5, density: [1.8, 2.0] },
      { initialCustomerSpawns: 2, firstCustomerSpawnTime: 3, customerWaitTime: [22, 27], timeVariation: [0.1, 0.4], nextCustomerTime: 4, density: [2.0, 2.3] },
      { initialCustomerSpawns: 3, firstCustomerSpawnTime: 2.5, customerWaitTime: [21, 24], timeVariation: [0.25, 0.4], nextCustomerTime: 3.5, density: [2.4, 2.5] },
      { initialCustomerSpawns: 4, firstCustomerSpawnTime: 2, customerWaitTime: [20, 24], timeVariation: [0.4, 0.5], nextCustomerTime: 3, density: [2.6, 2.8] },
    ],
  }),
  s.object('Orders', [
    kit.heading('Heading', 'Orders', [190, 60], 44) + s.at(-300, 360),
    kit.counter('Totals', 'coin', '0-0-0', [280, 64]) + s.at(-20, 360),
    parts.button('Add Order', 'Add order', { call: 'EditorOrderHandler.AddOrder' }, 'peacock') + s.at(280, 360),
    kit.well('Back', [800, 800]) + s.at(0, -110),
    s.scrollView('Cards', [780, 780], s.column('List', 10, [], { fitsContent: true }) + { pivot: [0.5, 1], size: [760, 0] }
                                      + s.anchored(0.5, 1), vertical=true) + s.at(0, -110),
  ]) + s.at(540, 0) + s.with('EditorOrderHandler', {
    totalOrdersText: screen + '/Fields/Line Total orders/Total Orders',
    totalItemsText: screen + '/Fields/Line Total items/Total Items',
    orderCard: '/Interface/Templates/Card',
    ordersContent: './Cards/List',
    totalText: './Totals/Amount',
  }),
]) + s.with('EditorHandler', {
  levelName: './Top/Shift',
  levelConfigEditor: './Fields',
  orderHandler: './Orders',
}) + s.with('ReciepeLoader', {
  regionDropDown: './Menu Column/Region',
  restaurantDropDown: './Menu Column/Restaurant',
  editorFoodItem: '/Interface/Templates/Dish Row',
  recipeContent: './Menu Column/Menu/Rows',
  handler: '.',
}) + { templates:: [card, parts.dishRow('Dish Row', true)] }
