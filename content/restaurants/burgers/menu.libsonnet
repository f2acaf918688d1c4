// What the burger joint sells, and what its upgrades cost and bring.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('burgers');
local s = import 'lib/scene.libsonnet';

local SERVINGS = [1, 2, 3];

// A burger that takes an ingredient squashes and springs back, its top bun hops and lands where it now sits, and the
// ingredient swells into place.
local bounce = s.with('BurgerIngredientEffect', {
  me: './Body',
  speed: 0.3,
  starScale: [1, 1],
  endScale: [1.1, 0.9],
  endPosition: [0, 1.2],
  xScaleCurve: anim.pulse,
  yScaleCurve: anim.pulse,
  topBaseMoveCurve: [[0, 0, 0], [0.35, 0.16, 0], [0.7, -0.02, 0], [1, 0, 0]],
  ingredientScaleCurve: anim.overshoot,
});

local items = {
  patties: kitchen.stockItem('rawPatty', 'Patties', 'patties-#', prices=[8, 10, 12], upgrades=[1000, 3600]),
  buns: kitchen.stockItem('burgerBun', 'Buns', 'buns-#', prices=[10, 12, 15], upgrades=[1000, 3600]),
  griddles: kitchen.equipmentItem(
    'pattyGriddle', 'Patty Griddles', 'griddle-#', SERVINGS, cookTimes=[5, 4, 4], burnTimes=[8, 8, 8], upgrades=[900, 3300]
  ),
  plates: kitchen.platesItem('burgerPlates', 'Plates', 'plate-#', servings=[2, 3, 4], upgrades=[800, 3000]),
  grapeTap: kitchen.equipmentItem('grapeTap', 'Grape Juicer', 'grape-tap-#', SERVINGS, cookTimes=[6, 5, 4], upgrades=[850, 3100]),
  grapeJuice: kitchen.specialItem('grapeJuice', 'Grape Juice', 'grape-juice-#', prices=[9, 11, 14], upgrades=[700, 2600]),
  cheese: kitchen.stockItem('cheeseSlice', 'Cheese', 'cheese-stack-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=3),
  veggies: kitchen.stockItem('burgerVeggies', 'Veggies', 'veggie-bowl-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=6),
  sauce: kitchen.stockItem('burgerSauce', 'Sauce', 'sauce-bottle-#', prices=[4, 6, 8], upgrades=[500, 2000], opens=10),
  legs: kitchen.stockItem('chickenLegs', 'Chicken Legs', 'legs-#', prices=[16, 19, 23], upgrades=[1000, 3600], opens=14),
  grills: kitchen.equipmentItem(
    'chickenGrill', 'Chicken Grills', 'chicken-grill-#', SERVINGS, cookTimes=[6, 5, 4], burnTimes=[9, 9, 9], upgrades=[900, 3300],
    opens=14
  ),
  chickenPlates: kitchen.platesItem('chickenPlates', 'Chicken Plates', 'chicken-plate-#', SERVINGS, upgrades=[800, 3000], opens=14),
  chutney: kitchen.stockItem('chickenChutney', 'Chutney', 'chutney-bowl-#', prices=[5, 7, 9], upgrades=[550, 2100], opens=18),
  lime: kitchen.stockItem('chickenLime', 'Lime', 'lime-bowl-#', prices=[4, 6, 8], upgrades=[500, 2000], opens=23),
};

{
  items: items,

  // The patty lies on the middle of its griddle and 18 above the middle of its burger: the griddle puts it that much
  // lower. Everything on a burger lies beneath its top bun.
  patty: kitchen.filling(
    'Patty', items.patties { title: 'Patty' }, 'patty-cooked',
    states={ cooking: 'patty-raw', cooked: 'patty-cooked', burnt: 'patty-burnt' },
    onPicture={ position: [0, 0.18] },
    squeezes=false
  ),
  // The sauce runs over the cheese, so that its drips still show on a cheese burger; the lettuce lies on both.
  cheese: kitchen.garnish('CheeseSlice', items.cheese, 'cheese-slice', $.patty, layer=1),
  sauce: kitchen.garnish('Sauce', items.sauce, 'sauce', $.patty, layer=2),
  veggies: kitchen.garnish('Veggies', items.veggies, 'veggies', $.patty, layer=3),

  // Levels and tutorials name these recipes by their index: 0 is the burger with its patty alone.
  burger: kitchen.bread(
    'Burger', items.buns { title: 'Burger' }, 'burger-#', plate=null, orderScale=0.41, filling=$.patty,
    garnishes=[$.cheese, $.veggies, $.sauce],
    fields={
      plateCloseBurgerSprites: kitchen.tiers('burger-closed-#'),
      burgerBases: kitchen.tiers('burger-#'),
      burgerTopParts: kitchen.tiers('bun-top-#'),
      topPartObject: '/Top Part',
      topBunYOffset: 0.08,
      burgerIngredientEffect: '.',
    }
  ) + kitchen.opens + bounce,

  grapeJuice: kitchen.dish(
    'GrapeJuice', items.grapeJuice, 'grape-juice-#', states={ cooking: 'pour-glass-front' }, priority='DRINK', orderScale=0.6
  ),

  chutney: kitchen.ingredient('ChickenChutney', items.chutney, 'chicken-chutney'),
  lime: kitchen.ingredient('ChickenLime', items.lime, 'chicken-lime', layer=1),

  chickenLeg: kitchen.cookedDish(
    'ChickenLeg', items.legs { title: 'Chicken Leg' }, 'chicken-leg-#',
    states={ cooking: 'leg-raw', cooked: 'leg-cooked', burnt: 'leg-burnt' },
    recipes=kitchen.everyMixOf([$.chutney, $.lime]),
    priority='MAIN_ITEM_1',
    orderScale=0.46, size=0.75
  ),
}
