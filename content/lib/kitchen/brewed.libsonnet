// Stations whose places each brew a drink of their own: tea, coffee, the juices and beer.
local s = import 'lib/scene.libsonnet';

// What a drink's classes and their fields are called. Its machine lists the `places` itself, or names its `handler`.
local FAMILIES = {
  Tea: { machine: 'TeaDispenser', holder: 'teaDispenser', places: 'teaDishes' },
  Juice: { machine: 'JuiceDispenser', holder: 'juiceDispenser', places: 'juiceDishes' },
  CherryJuice: { machine: 'CherryJuicer', holder: 'cherryJuicer', places: 'cherryJuiceDish', handler: 'cherryJuiceDishHandler' },
  Coffee: { machine: 'CoffeeMaker', holder: 'coffeeMaker', places: 'coffeeDish', handler: 'coffeeDishHandler' },
  GrapeJuice: {
    machine: 'GrapeJuiceDispenser', holder: 'grapeJuiceDispenser', places: 'grapeJuiceDish', handler: 'grapeJuiceDishHandler',
  },
  Beer: { machine: 'BeerDispenser', holder: 'beerDispenser', places: 'beerDishes', handler: 'beerDispenserHandler' },
};

{
  local kitchen = self,

  // The machine `item`, which brews `drink` at places named '<name> 0'... under the tap area '<name> Row'.
  //
  //   area         the row's tap area
  //   layouts      of the places, for each level
  //   dialAt       measured from a place
  //   dishFields   the own fields of a place's class; `dishParts(level)` is added to each place
  //   fields       the own fields of the machine's class; `parts(level)` is added to the machine
  brewer(item, drink, name, at, area, layouts, dialAt, dialScale=1, dishFields={}, dishParts=function(level) {},
         fields={}, parts=function(level) {}, picture=null)::
    local family = FAMILIES[drink.class];
    local rowName = name + ' Row';
    local pictures = kitchen.picturesOf(item, picture);
    local dial(level) = s.object('Timer Position') + { position: dialAt, scale: dialScale / std.get(layouts[level], 'scale', 1) };
    local variant(level) =
      local places = kitchen.dishes(
        drink.class + 'Dish', item, level, name, layouts[level],
        extra=s.children([dial(level)]) + dishParts(level),
        fields={ [family.holder]: '../..', timerPosition: './Timer Position' } + dishFields
      );
      local row = s.object(rowName) + places + kitchen.tapArea(area)
                  + s.with(drink.class + 'DishHandler', { [family.places]: places.members });
      local wiring =
        if 'handler' in family then { [family.handler]: './' + rowName }
        else { [family.places]: ['./' + rowName + path[1:] for path in places.members] };
      s.children([s.sprite('Machine', pictures[level], kitchen.order.station), row])
      + s.with(family.machine, { eatableTemplate: drink.ref } + wiring + fields)
      + parts(level);
    kitchen.dispenserSlot(item, drink, at, variant),
}
