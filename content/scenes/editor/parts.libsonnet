// The pieces that both screens of the level editor are built of.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local ROW = 64;

{
  ROW:: ROW,
  BUTTON:: [190, 84],

  // A caption on the left and a field or dropdown on the right, `index` rows down from `top`.
  labelled(index, top, label, control, x=0):: s.object('Line ' + label, [
    kit.text('Label', label, [250, ROW - 8], 28, { align: 'RIGHT' }) + s.at(-140, 0),
    control + s.at(125, 0),
  ]) + s.at(x, top - index * ROW),

  field(name, kind, placeholder=''):: kit.textField(name, kind, [220, ROW - 8], placeholder),
  dropdown(name, onChange=null):: kit.dropdown(name, [220, ROW - 8], onChange),

  // The region and restaurant whose menu is listed, and the list. Parts: Region, Restaurant, Menu/Rows.
  menu(loader):: s.object('Menu Column', [
    kit.text('Region Label', 'Region', [150, 50], 28, { align: 'LEFT' }) + s.at(-150, 400),
    kit.dropdown('Region', [300, 56], { call: loader + '.LoadRestaurants' }) + s.at(80, 400),
    kit.text('Restaurant Label', 'Restaurant', [150, 50], 28, { align: 'LEFT' }) + s.at(-150, 334),
    kit.dropdown('Restaurant', [300, 56], { call: loader + '.LoadFoods' }) + s.at(80, 334),
    kit.well('Back', [470, 790]) + s.at(0, -120),
    s.scrollView('Menu', [450, 770], s.column('Rows', 8, [], { fitsContent: true }) + { pivot: [0.5, 1], size: [440, 0] }
                                     + s.anchored(0.5, 1), vertical=true) + s.at(0, -120),
  ]) + s.at(-700, 0),

  // A dish of the menu with its tick and, when a tap selects it, its probability and its lock, and below them a note
  // of why the probability is not what was typed, or why the dish cannot be chosen.
  dishRow(name, pressable)::
    local shares = if pressable then {} else s.off;
    local parts = [
      s.object('Dish') + { size: [170, 96] } + s.at(-125, 0),
      kit.tick('Tick', 44) + s.at(-196, 30),
      kit.textField('Probability', 'INTEGER', [100, 56], '', { onEndEdit: { call: 'EditorFoodItem.OnValueChanged' } })
      + s.at(60, 0) + shares,
      kit.text('Percent', '%', [40, 50], 30) + s.at(130, 0) + shares,
      kit.toggle('Lock', 52, false, { call: 'EditorFoodItem.OnLock' }) + s.at(182, 0) + shares,
      kit.icon('Lock Image', 'lock', 40) + s.at(182, 38) + s.off,
      kit.text('Note', '', [232, 24], 20) + s.at(84, -41),
    ];
    local fields = {
      foodPos: './Dish',
      probability: './Probability',
      tickMark: './Tick',
      lockImage: './Lock Image',
      lockToggle: './Lock',
      note: './Note',
    };
    (if pressable then kit.pressable(name, [440, 110], kit.card('Face', [440, 110]), { call: 'EditorFoodItem.OnClicked' },
                                     { pressedScale: 1 })
     else kit.card(name, [440, 110])) + { size: [440, 110] } + s.children(parts) + s.with('EditorFoodItem', fields),

  button(name, text, call, colour='leaf'):: kit.button(name, text, call, self.BUTTON, colour),
}
