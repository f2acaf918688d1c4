// Makes no document. An item's id is also a key of the profile and of the stored settings, so it has to be unique
// among all restaurants, the downloaded ones included.
local restaurants = {
  'pani-puri': import 'restaurants/pani-puri/restaurant.jsonnet',
  gujarati: import 'restaurants/gujarati/restaurant.jsonnet',
  'ice-cream': import 'restaurants/ice-cream/restaurant.jsonnet',
  'vada-pav': import 'restaurants/vada-pav/restaurant.jsonnet',
  biryani: import 'restaurants/biryani/restaurant.jsonnet',
  'idli-dosa': import 'restaurants/idli-dosa/restaurant.jsonnet',
  'fish-shack': import 'restaurants/fish-shack/restaurant.jsonnet',
  bakery: import 'restaurants/bakery/restaurant.jsonnet',
  burgers: import 'restaurants/burgers/restaurant.jsonnet',
  'noodle-bar': import 'restaurants/noodle-bar/restaurant.jsonnet',
};

// Every other stored key begins with a capital or holds a blank, and the shop's flags end in 'Upgrade'.
local storedKeys = ['achievements', 'awsData', 'countShowInterstitial', 'lastTimeClosed', 'removeads'];
local couldBeStoredKey(id) =
  id[0] < 'a' || std.member(id, ' ') || std.endsWith(id, 'Upgrade') || std.member(storedKeys, id);

local uses = [{ id: item.id, restaurant: name } for name in std.objectFields(restaurants) for item in restaurants[name].items];
local usersOf(id) = [use.restaurant for use in uses if use.id == id];

local problems = [
  'restaurants/%s: the item id "%s" could be another stored key' % [use.restaurant, use.id]
  for use in uses
  if couldBeStoredKey(use.id)
] + [
  'the item id "%s" is used in %s' % [id, std.join(' and ', usersOf(id))]
  for id in std.set([use.id for use in uses])
  if std.length(usersOf(id)) > 1
];

assert problems == [] : std.join('\n', problems);
{}
