// Mixers: tools that stand upright, tremble while they run, and show their food in a jar or a hopper. The art folder
// holds a 'mixer-shadow'.
local s = import 'lib/scene.libsonnet';

// From the middle of a mixer down to its foot, where its pictures have their origin.
local FOOT = -1;

{
  local kitchen = self,
  local c = kitchen.cue,

  // Mixers named '<name> 0'..., side by side. Each has an object 'Effects', which holds the component `effects` and the
  // 'Machine'.
  //
  //   booth      the picture that they stand in, as `tiers` takes it
  //   props      what stands left and right of a single mixer
  //   inside     the children of the machine
  //   beside     further children of 'Effects'
  //   smokeAt    the height at which a spoilt dish smokes
  mixers(class, item, name, at, feeds, booth, props, effects, effectFields, inside, smokeAt, beside=[], foodAt=[0, 0], picture=null)::
    local pictures = kitchen.picturesOf(item, picture);
    local spacings = [0, 1.7, 1.26];
    local layout(level) =
      local count = item.table.numberOfServings[level];
      {
        base: kitchen.tiers(booth)[level],
        places: kitchen.inRow(count, spacings[count - 1]),
        props: if count > 1 then [] else [kitchen.prop(props[0], -1.2, FOOT + 0.1, 0.85), kitchen.prop(props[1], 1.24, FOOT + 0.1, 0.85)],
      };
    local machine(level) =
      s.sprite('Machine', pictures[level], kitchen.order.station + 1) + s.at(0, FOOT)
      + s.children(inside)
      + kitchen.fx.squeeze
      + s.disabled('ObjectShake', { shakeOffset: [1.2, 2.2], axisMultiplier: [1, 1] });
    local parts(level) =
      s.object('Effects', [machine(level), kitchen.fx.blackSmoke('Smoke') + s.at(0, smokeAt) + s.scaled(0.8)] + beside)
      + s.with(effects, {
        shakeAnimation: './Machine',
        burnSmoke: './Smoke',
        // Before each mixer's own cues, which `effectFields` adds with `onCooked+:` and the like.
        onCookingStart: [c.on('shakeAnimation')],
        onCooked: [c.off('shakeAnimation')],
        onBurnt: [c.play('./Smoke')],
        onThrowInDustbinFx: [c.stop('./Smoke')],
        onItemPlateServed: [],
      } + effectFields);
    kitchen.tools(
      class, item, name, at, [1.26, 2.14, 0.1], feeds, std.map(layout, [0, 1, 2]),
      effects=function(level) s.children([parts(level)]),
      foodAt=foodAt, dialAt=[0, 1.42], picture='mixer-shadow', fields={ toolFX: './Effects' }
    ),
}
