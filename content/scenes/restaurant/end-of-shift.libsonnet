// The panels that end a shift, over one veil and moved by one animator.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local panels = import 'scenes/restaurant/panels.libsonnet';
local kit = import 'ui/kit.libsonnet';

local SPRING = 0.36;
local springIn(target, at=0) = anim.scale(target, [[at, 0, 6], [at + 0.22, 1.08, 0], [at + SPRING, 1, 0]]);
local springOut(target) = anim.scale(target, [[0, 1, 0], [0.1, 1.06, 0], [0.32, 0, -8]]);

local inAndOut(name, view, extras=[]) = [
  anim.clip(name + ' - In', 1.2, springIn(view + '/Panel') + extras),
  anim.clip(name + ' - Out', 0.32, springOut(view + '/Panel')),
];

local rewardsIn = springIn('Rewards/Coins', 0.3) + springIn('Prizes/Gems', 0.5);

local clips =
  inAndOut('Extra Customers Panel', 'Extra Customers')
  + inAndOut('Extra Time Panel', 'Extra Time')
  + inAndOut('Fail Panel', 'Fail', springIn('Result/Cross', 0.5))
  + inAndOut('Success Panel', 'Success', rewardsIn + springIn('Prizes/Key', 0.7))
  + inAndOut('Success Panel - Without Key', 'Success', rewardsIn);

s.object(
  'End of Shift',
  [panels.veil('Black Screen') + s.off]
  + (import 'scenes/restaurant/offers.libsonnet')
  + [
    import 'scenes/restaurant/fail.libsonnet',
    import 'scenes/restaurant/success.libsonnet',
    import 'scenes/restaurant/not-enough-gems.libsonnet',
  ]
) + s.stretched() + s.layered(kit.order.popup)
+ anim.animator(clips, { realTime: true, transitions: [{ to: clip.name, parameter: clip.name } for clip in clips] })
+ s.with('GameOverPopUp_New', {
  gameSuccessPopup: './Success',
  gameFailPopup: './Fail',
  extraCustomerPopup: './Extra Customers',
  extraTimePopup: './Extra Time',
  secondChancePopup: './Second Chance',
  notEnoughGemsPush: './Not Enough Gems',
  blackScreen: './Black Screen',
  popUpAnimator: '.',
  settleSeconds: SPRING,
})
