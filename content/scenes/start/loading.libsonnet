// The two loading screens.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local screen(name, children) =
  s.object(name, [
    s.image('Backdrop', 'loading/backdrop') + s.stretched(),
    s.image('Mandala', 'loading/mandala', [1300, 1300], { color: '#FFD45A24' }) + s.at(0, 130)
    + anim.looping(40, anim.turn('', [[0, 0, -9], [40, -360, -9]]), realTime=true),
  ] + children)
  + s.stretched() + s.off + s.layered(kit.order.loading) + s.tappable() + s.with('CanvasGroup');

// Five dishes hop in turn.
local DISHES = ['puri-plate', 'vada-pav-plate', 'dosa-plate', 'jalebis', 'chai-glass'];
local hop(index) =
  local start = 0.01 + 0.12 * index;
  anim.moveY(DISHES[index], [[0, 0, 0], [start, 0, 0, 400], [start + 0.2, 46, 0], [start + 0.4, 0, -400, 0], [1, 0, 0]]);
local dishes =
  s.object('Dishes', std.mapWithIndex(function(index, dish) s.image(dish, 'loading/' + dish) + s.at(250 * (index - 2), 0), DISHES))
  + anim.looping(1, std.flatMap(hop, std.range(0, std.length(DISHES) - 1)), realTime=true);

{
  // The next scene is there on the very next frame, so the backdrop covers the screen at once.
  curtain: screen('Loading', [s.object('Content', [
    s.image('Logo', 'loading/logo') + s.at(0, 170),
    dishes + s.at(0, -220),
    kit.sign('Text', 'Loading...') + s.at(0, -410),
  ])]) + anim.animator([
    anim.clip('loading-intro', 0.3, anim.scale('Content', [[0, 0.8, 2], [0.2, 1.03, 0], [0.3, 1, 0]])),
    anim.clip(
      'loading-outro',
      0.35,
      anim.fade('', [[0, 1, 0], [0.35, 0]]) + anim.scale('Content', [[0, 1, 0], [0.35, 1.25]]),
      events=[[0.35, 'Loading.HideView']],
    ),
  ], { realTime: true, initial: 'loading-intro' }) + s.with('Loading', { loading: '.' }),

  withBar: screen('Loading With Bar', [
    effects.halo('Halo', 760) + s.at(0, 130),
    kit.picture('Food', 'loading/puri-plate', 420) + s.at(0, 130) + kit.bobbing(14),
    kit.bar('Bar', [900, 72], text='0%') + s.at(0, -250),
    kit.label('Tip', '', [1600, 70]) + s.at(0, -370),
  ]) + s.with('LoadingView', {
    imageFill: 'Bar/Fill',
    loadingTextNumber: 'Bar/Label',
    foodImage: 'Food',
    tipText: 'Tip',
    tips: [
      'Collect all KEYS to Unlock New Reataurants',
      'Upgrades kitchen items regularly to complete levels with ease',
      'Charge customer more by upgrading food items.',
      'Serve more dishes by upgrading cooking equipments.',
      'Lollipop will increase the waiting period of any single customer.',
      'Soft Cone will increase the waiting period of all the customers.',
      'Start cooking before customer arrives.',
    ],
  }),
}
