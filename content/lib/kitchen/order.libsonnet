// The sorting orders of a restaurant. Customers walk at 100 and lean on the counter at 205; bubbles begin at 600.
{
  street: 0,
  decoration: 10,
  counter: 200,
  // Stoves, trays and whatever else stations stand on.
  base: 210,
  prop: 215,
  station: 220,
  // Flames, lamps and other parts in front of a station and behind its food.
  detail: 230,
  plate: 300,
  dish: 400,
  // Lids and doors.
  cover: 430,
  steam: 450,
  dial: 560,
  sparkle: 720,

  // Within one dish, whose own plate lies at an order that its serving plate picks.
  food: 1000,
  topping: 1010,
}
