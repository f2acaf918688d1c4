// Explains a broken special rule until the next tap. Code places the rings and the message.
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

local ring(name) = s.image(name, 'kit/chalk-circle', [260, 260]) + s.off;

s.object('In-Game Tutorial', [
  ring('Food Ring'),
  ring('Rule Ring'),
  s.object('Message', [
    s.image('Frame', 'kit/message-box') + s.stretched(),
    kit.icon('Rule', 'no-burn') + s.at(-255, 12),
    kit.body('Text', '', [480, 176], 42) + s.at(80, 12),
  ]) + s.sized(760, 280),
]) + s.stretched() + s.tappable() + s.off + s.with('InGameTutorial', {
  specialConstraint: './Message/Rule',
  highLightObject: 'Food Ring',
  highLightSpecialConatraint: 'Rule Ring',
  messageBox: './Message',
  messageText: './Message/Text',
})
