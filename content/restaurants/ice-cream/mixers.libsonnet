// The blenders and the ice-cream makers.
local anim = import 'lib/anim.libsonnet';
local kitchen = (import 'lib/kitchen.libsonnet')('ice-cream');
local s = import 'lib/scene.libsonnet';
local items = (import 'restaurants/ice-cream/menu.libsonnet').items;

local c = kitchen.cue;

local part(name, picture, layer=0) = s.sprite(name, kitchen.art(picture), kitchen.order.detail + layer);

// Mirrors a picture to and fro, so that it seems to go round.
local whirling(seconds) =
  anim.looping(seconds, anim.scaleX('', [[0, 1, 0], [seconds * 0.499, 1, 0], [seconds * 0.5, -1, 0], [seconds, -1, 0]]));

local frost = s.particles('Frost', {
  sprites: ['fx/sparkle'],
  color: '#D6F4FF',
  sortingOrder: kitchen.order.steam,
  playOnEnable: true,
  emissionRate: 7,
  area: [0.7, 0.7],
  lifetime: [0.4, 0.7],
  speed: [0.1, 0.3],
  direction: [250, 290],
  size: [0.12, 0.22],
  sizeOverLife: anim.pulse,
});

{
  shakeMakers(at):: kitchen.mixers(
    'MilkShakeMaker', items.shakeMakers, 'Shake Maker', at, items.shakePlates,
    booth='shake-booth-#',
    props=['strawberry-crate', 'milk-bottles'],
    inside=[
      part('Whirling Shake', 'shake-whirling') + s.at(-0.03, 0) + whirling(0.24) + s.off,
      part('Resting Shake', 'shake-resting') + s.off,
      part('Gloss', 'blender-gloss', layer=1),
    ],
    smokeAt=0.9,
    effects='MilkShakeMakerFx',
    effectFields=
      local whirling = './Machine/Whirling Shake', resting = './Machine/Resting Shake';
      local fresh = '#FF94BA', burnt = '#54443E';
      // The jar's pictures stand in for the shake until it leaves.
      local emptyJar = [c.hide(resting), c.foodPicture(true)];
      {
        juiceMixAnimationObject: whirling,
        stillJuiceSprite: resting,
        itemAnimation: './Machine',
        normalColor: fresh,
        burntColor: burnt,
        onCookingStart+: [c.show(whirling), c.tint(resting, fresh), c.foodPicture(false)],
        onCooked+: [c.hide(whirling), c.show(resting)],
        onBurnt+: [c.tint(resting, burnt)],
        onThrowInDustbinFx+: emptyJar,
        onItemPlateServed+: emptyJar + [c.say('ABC')],
      }
  ),

  local CONE_AT = [0, -0.34],
  iceCreamMakers(at):: kitchen.mixers(
    'IceCreamMaker', items.iceCreamMakers, 'Ice Cream Maker', at, items.coneStands,
    booth='softy-booth-#',
    props=['spare-cones', 'paper-tubs'],
    inside=[
      part('Cream', 'cream-churning') + s.children([frost + s.at(0, 0.9)]) + whirling(0.4) + s.off,
      part('Still - Cream', 'cream-resting'),
      part('Line', 'cream-thread-0') + s.at(0, 1.22),
      part('Gloss', 'churn-gloss', layer=1),
    ],
    beside=[part('Food Position', 'waiting-cone') + { position: CONE_AT }],
    foodAt=CONE_AT,
    picture='churn-#',
    smokeAt=0.45,
    effects='IceCreamMakerFx',
    effectFields=
      local wave = './Machine/Cream', still = './Machine/Still - Cream', line = './Machine/Line';
      {
        machine: './Machine',
        waveCream: wave,
        stillCream: still,
        lineRenderer: line,
        lineMaterial: line,
        iceCreamGlassSprite: './Food Position',
        iceCreamColors: ['#B6E67A', '#FFD24E', '#FFA6C4'],
        iceCreamLineSprites: kitchen.tiers('cream-thread-#'),
        onCookingStart+: [c.show(wave), c.hide(still), c.hide(line), c.off('iceCreamGlassSprite')],
        onCooked+: [c.hide(wave), c.show(still)],
        onThrowInDustbinFx+: [c.on('iceCreamGlassSprite')],
        onItemPlateServed+: [c.on('iceCreamGlassSprite'), c.say('Ice Cream Done!')],
      }
  ),
}
