// The level editor's second screen: the fields of a dynamic shift, whose orders it keeps as they are.
local parts = import 'scenes/editor/parts.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local TOP = 380;
local line(index, label, control) = parts.labelled(index, TOP, label, control);
local field = parts.field;
local dropdown = parts.dropdown;
local show(name, on) = { call: 'SceneObject.SetActive', argument: on, target: '/Interface/' + name };

s.object('Dynamic Editor', [
  s.object('Top', [
    kit.heading('Title', 'Dynamic Editor', [420, 80], 56) + s.at(-730, 470),
    field('Shift', 'NAME', 'region-level-shift') + { size: [260, 60] } + s.at(-380, 470),
    parts.button('Load', 'Load', { call: 'DynamicEditorHandler.LoadLevel' }) + s.at(-130, 470),
    parts.button('Save', 'Save', { call: 'DynamicEditorHandler.SaveLevel' }) + s.at(75, 470),
    parts.button('Reset', 'Reset', { call: 'DynamicEditorHandler.ResetEverything' }, 'chilli') + s.at(280, 470),
    kit.button('Level Editor', 'Level Editor', [show('Level Editor', true), show('Dynamic Editor', false)],
               [300, 84], 'peacock') + s.at(750, 470),
  ]),
  parts.menu('DynamicReciepeLoader'),
  s.object('Fields', [
    line(0, 'Target', dropdown('Target')),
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
    line(11, 'Total orders', field('Total Orders', 'INTEGER')),
    line(12, 'Food density', field('Food Density', 'INTEGER')),
  ]) + s.at(200, 0) + s.with('DynamicLevelConfigEditor', {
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
  }) + s.with('DynamicEditorOrderHandler', {
    totalOrdersText: './Line Total orders/Total Orders',
    foodDensityText: './Line Food density/Food Density',
  }),
]) + s.off + s.with('DynamicEditorHandler', {
  levelName: './Top/Shift',
  levelConfigEditor: './Fields',
  orderHandler: './Fields',
}) + s.with('DynamicReciepeLoader', {
  regionDropDown: './Menu Column/Region',
  restaurantDropDown: './Menu Column/Restaurant',
  editorFoodItem: '/Interface/Templates/Food Row',
  recipeContent: './Menu Column/Menu/Rows',
  handler: '.',
}) + { templates:: [parts.dishRow('Food Row', false)] }
