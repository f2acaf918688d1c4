// The biryani house's machines: the beer tap, the kebab grill and the gulab jamun kadai.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('biryani');
local s = import 'lib/scene.libsonnet';
local menu = import 'restaurants/biryani/menu.libsonnet';

local items = menu.items;
local order = kitchen.order;
local same(picture) = [kitchen.art(picture) for level in [0, 1, 2]];
// Sizes the squeeze of a place that is drawn smaller than its art about that size.
local squeezeAt(scale) =
  local sized = { startSize: [0.5 * scale, 0.5 * scale], endSize: [1.5 * scale, 1.5 * scale] };
  { components: [each + (if each.class == 'ItemAnimation' then sized else {}) for each in super.components] };

// The mugs stand on the drip trays, under their taps.
local tapXs = [[0], [-1.22, 0], [-1.36, -0.44, 0.48]];
local FOOT_Y = 0.16;
local MUG_MIDDLE = 0.84;

local mug(level) =
  local seconds = items.beerTap.table.cookTime[level];
  local atFoot = s.at(0, -MUG_MIDDLE);
  s.children([
    kitchen.fillingGlass('Glass Back', seconds, tapY=1.5) + atFoot + s.off,
    kitchen.glassFront('Glass Front') + atFoot + s.off,
    kitchen.risingSplash('#F4B942', seconds, fullY=1.0) + atFoot + s.off,
  ])
  + s.with('BeerDishToolFX', {
    frontGlass: './Glass Front',
    backGlass: './Glass Back',
    beer: './Splash',
    frontGlasses: same('pour-glass-front'),
    backGlasses: same('pour-glass-back'),
  });

local embers = s.particles('Fire', {
  sprites: ['fx/bubble'],
  colors: ['#FF9A3C', '#FFC85A', '#FF6A2A'],
  sortingOrder: order.detail + 2,
  emissionRate: 10,
  area: [3.4, 0.2],
  lifetime: [0.4, 0.7],
  speed: [0.4, 0.9],
  direction: [70, 110],
  size: [0.06, 0.12],
});

local skewerXs = [-1.2, 0, 1.2];
local SKEWER_Y = 0.64;

local KEBAB_PLATE_SCALE = 0.5;

local grillParts(level) =
  local layout = { scale: KEBAB_PLATE_SCALE, places: [[place[0] + 0.45, place[1]] for place in kitchen.inRow(level + 1, 1.45, -2.2)] };
  local plates = kitchen.dishes(
    'KebabDish', items.grill, level, 'Kebab Plate', layout,
    extra=kitchen.tapArea([2.8, 2.2], order.plate) + kitchen.fx.squeeze + squeezeAt(KEBAB_PLATE_SCALE)
  );
  local skewer(index) =
    s.sprite('Skewer ' + index, kitchen.art('kebab-cooked'), order.detail + 1) + s.at(skewerXs[index], SKEWER_Y) + s.off
    + kitchen.fx.squeeze
    + s.children([
      s.sprite('Raw', kitchen.art('kebab-raw'), order.detail + 2) + s.off
      + s.with('FoodCookAlphaAnimation', { spriteRenderer: '.', colorToAnimate: [[0.1, '#FFFFFFFF'], [1, '#FFFFFF00']] }),
    ]);
  plates
  + s.children([
    s.sprite('Machine', items.grill.pictures[level], order.station) + s.scaled(0.7)
    + s.children(
      [skewer(index) for index in [0, 1, 2]]
      + [
        s.sprite('Glow', 'fx/puff', order.detail, { color: '#FF7A2A00' }) + s.at(0, 0.5) + s.scaled(2.4)
        + s.disabled('ColorLerpWithCurveSprite', {
          colors: [[0, '#FF7A2A00'], [1, '#FF7A2A90']],
          animationCurve: anim.pulse,
          speed: 1.2,
          useLoop: true,
        }),
        embers + s.at(0, 0.6),
        kitchen.fx.steam('Smoke', width=3) + s.at(0, 1),
        s.sprite('Tray', kitchen.art('kebab-raw'), order.detail) + s.at(-1.25, -0.2) + s.turned(90),
      ]
    ),
    s.object('Timer Position') + s.at(1.9, 0.6),
  ])
  + kitchen.tapArea([3.3, 1.6, -0.08])
  + s.with('KebabGrillFx', {
    rawKebabaContainer: './Machine/Tray',
    kebabContainerSprite: same('kebab-raw'),
    cookedKebabSprite: same('kebab-cooked'),
    rawKebabSprite: same('kebab-raw'),
    kebabs: ['./Machine/Skewer %d' % index for index in [0, 1, 2]],
    kebabAnimations: ['./Machine/Skewer %d/Raw' % index for index in [0, 1, 2]],
    smoke: './Machine/Smoke',
    fire: './Machine/Fire',
    cookingGlowEffect: './Machine/Glow',
  })
  + s.with('KebabGrill', {
    eatableTemplate: menu.kebab.ref,
    timerPosition: './Timer Position',
    kebabDish: plates.members,
    kebabGrillFx: '.',
  });

local JAMUN_SCALE = 0.55;
local BOWL_SCALE = 0.6;

local jamunParts(level) =
  local layout = { scale: BOWL_SCALE, places: kitchen.inRow(level + 1, 1.1, -1.2) };
  local bowls = kitchen.dishes(
    'GulabJamunDish', items.jamunMaker, level, 'Jamun Bowl', layout,
    extra=s.with('SpriteRenderer', { sprite: kitchen.art('jamun-bowl'), sortingOrder: order.plate })
    + kitchen.tapArea([1.84, 1.84, 0.1], order.plate)
    + kitchen.fx.squeeze + squeezeAt(BOWL_SCALE),
    fields={ gulabJamunMaker: '..' }
  );
  bowls
  + s.children([
    s.sprite('Machine', items.jamunMaker.pictures[level], order.station) + s.scaled(JAMUN_SCALE)
    + s.children([
      s.sprite('Frying', kitchen.art('jamuns-frying'), order.detail) + s.off + kitchen.fx.squeeze,
      kitchen.fx.oilBubbles('Bubbles', area=[1.6, 0.3]),
    ]),
    s.object('Timer Position') + s.at(0.95, 0.55),
  ])
  + s.with('GulabJamunCookingToolFX', {
    fryingJamun: './Machine/Frying',
    fryingJamunSprite: kitchen.art('jamuns-frying'),
    fryingBubbles: './Machine/Bubbles',
  })
  + s.with('GulabJamunMaker', {
    eatableTemplate: menu.gulabJamun.ref,
    timerPosition: './Timer Position',
    gulabJamunDish: bowls.members,
    gulabJamunCookingToolFX: '.',
  });

{
  beerTap(at):: kitchen.brewer(
    items.beerTap, menu.beer, 'Beer', at,
    area=[3.6, 2.6, 1.2],
    layouts=[{ places: [[x, FOOT_Y + MUG_MIDDLE] for x in tapXs[level]] } for level in [0, 1, 2]],
    // On the tap, clear of the cooler's sign.
    dialAt=[0, 0.8],
    dialScale=0.8,
    dishFields={ beerDishToolFX: '.' },
    dishParts=mug,
  ),

  grill(at):: kitchen.dispenserSlot(items.grill, menu.kebab, at, grillParts),

  jamunMaker(at):: kitchen.dispenserSlot(items.jamunMaker, menu.gulabJamun, at, jamunParts),
}
