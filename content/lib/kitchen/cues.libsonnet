// The words in which a station's effects are written: each hook of an effect (`onCookingStart`, `onCooked`,
// `onBurnt`, `onThrowInDustbinFx`, `onItemPlateServed`, `onIngredientAdded`) is a list of these, run in order.
// Paths name parts of the station; the content build refuses a part, sprite, state or sound that is not there.
{
  // Particle effects.
  play(effect):: { play: effect },
  stop(effect):: { stop: effect },
  // Objects: lamps, lids, glows, steam that plays while it is on.
  show(object):: { show: object },
  hide(object):: { hide: object },
  // A sprite on a renderer, say an oven door: one sprite, or one for each upgrade level of the food.
  picture(renderer, sprite):: { picture: renderer } + (if std.isArray(sprite) then { sprites: sprite } else { sprite: sprite }),
  // A colour on a renderer.
  tint(renderer, colour):: { tint: renderer, colour: colour },
  // A part of the effect itself, by the name of its field: a component is enabled, an object shown.
  on(field):: { on: field },
  off(field):: { off: field },
  // A state of an animator.
  state(animator, state):: { animator: animator, state: state },
  // How much a particle effect emits and how fast it plays, say the oil of a pan that simmers between batches.
  emitting(effect, rate, speed):: { emitting: effect, emissionRate: rate, playbackSpeed: speed },
  // A sound of the kitchen, by its id.
  sound(id):: { sound: id },
  // A line on the console.
  say(text):: { say: text },

  // The food on the tool, by the names of its fields.
  foodOn(field):: { foodOn: field },
  foodOff(field):: { foodOff: field },
  // The food's warning colour while it waits to burn.
  burnColour(on):: if on then self.foodOn('burnEffect') else self.foodOff('burnEffect'),
  // One squash and stretch of the food.
  squeeze:: self.foodOn('squeezeAnimation'),
  // The food's own picture, hidden while the tool draws it.
  foodPicture(on):: { foodPicture: on },
  // The cooked picture, at once.
  cookedPicture:: { cookedPicture: true },
  // The raw overlay that fades over the cook time; off, it goes.
  overlay(on):: { overlay: on },
  // Undoes whatever moved or stretched the food's picture.
  resetPicture:: { resetPicture: true },
  // The food goes under a mask of the station and is drawn only inside it, say noodles in their pot; the plate that
  // takes it next draws it whole again.
  enclose(mask):: { enclose: mask },
}
