// The player's coin and gem counters.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local kit = import 'ui/kit.libsonnet';

// Given `onTap`, the whole counter is a button, and has a plus on its right end.
local counter(name, icon, width, onTap) =
  local size = [width, 74];
  local face = kit.counter('Face', icon, '0', size, onTap);
  if onTap == null then s.object(name, [face]) else kit.pressable(name, size, face, onTap, { size: [width + 70, 110] });

{
  coins(onTap=null):: counter('Coins', 'coin', 268, onTap),
  gems(onTap=null):: counter('Gems', 'gem', 216, onTap),

  // A screen-filling holder for the two, which keeps them up to date.
  panel(class, coins, gems)::
    s.object('Counters', [coins, gems]) + s.stretched()
    + s.with('IntTextLerp', { speed: 0.6, curve: anim.easeOut })
    + s.with(class, { coinsAmountText: './Coins/Face/Amount', gemsAmountText: './Gems/Face/Amount', textLerp: '.' }),
}
