// The audio player's items: the id that the game asks for, and the source in content/sound/ that answers.
local tune(id, sound) = { id: id, sound: sound, category: 'Music' };
// All effects are baked equally loud; those that come with nearly every tap are turned down a little.
local effect(id, sound, volume=1) = { id: id, sound: sound, category: 'SFX', volume: volume };

[
  tune('Main-Menu-Music', 'main-menu-music'),
  tune('RestaurantMusic', 'restaurant-music'),

  effect('BTN', 'button'),
  effect('ItemUnlocked', 'item-unlocked'),

  effect('Frying', 'frying', 0.8),
  effect('Item Ready', 'item-ready', 0.8),
  effect('Boiling', 'boiling'),
  effect('Burned', 'burned'),
  effect('Dump Trash', 'dump-trash'),
  effect('Pour Soda', 'pour-soda'),
  effect('Slice', 'slice'),
  effect('Cotton Candy Sound', 'cotton-candy'),
  effect('Mixer Loop 1', 'mixer-loop-1', 0.8),
  effect('Mixer Loop 2', 'mixer-loop-2', 0.8),
  effect('Mixer Sound 1', 'mixer-sound-1'),
  effect('Mixer Sound 2', 'mixer-sound-2'),

  effect('Put in Plate', 'put-in-plate'),
  effect('Ingredient1', 'ingredient'),
  effect('Give 2 Customer', 'give-to-customer', 0.8),
  effect('Item Confirmed', 'item-confirmed'),
  effect('Tip', 'tip'),
  effect('Combo1', 'combo-1'),
  effect('Combo2', 'combo-2'),
  effect('Combo3', 'combo-3'),
]
