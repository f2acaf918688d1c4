// The shifts that open with a lesson. When a shift starts, its kitchen tries the rows in this order and loads the
// first that is due: one that names this shift, or the shift's target, and whose lesson the player has not had.
//
//   region, level, shift    the shift, counting regions from 0 and the level and shift from 1
//   tutorial                the lesson's class, which is also the key that marks it as had
//   openingOrders           what the script serves, a text for each customer: the dish's class, '+' and each
//                           ingredient's class; ', ' between the dishes of one customer
//   target                  instead of the one shift, the first shift of the region with this target, wherever it
//                           is; level and shift say which shift that is
//   replayKey, isReminder   a lesson shown on several shifts stores its replay key when it loads; a reminder goes
//                           by that key alone, and shows to a player who has had the lesson
//
// The build checks every row. The shift of a row without a target counts coins against a number of customers, has no
// special rule, and opens with the orders that the row names, unshuffled. A food that a lesson serves first is not
// ordered by the earlier shifts of its level.
local s = import 'lib/scene.libsonnet';

local at(level, tutorial, orders=[]) = { region: 0, level: level, tutorial: tutorial, openingOrders: orders };
local reminder(level, tutorial, key) = at(level, tutorial) { replayKey: key, isReminder: true };

{
  'Tutorial/Occasions': s.holder('Occasions', 'TutorialOccasions', {
    occasions: [
      at(1, 'PlainPuriTutorial', ['Puri', 'ColaItem']),
      at(2, 'FryTwoPuriTutorial', ['Puri, Puri']),
      at(3, 'SpicyWaterPuriTutorial', ['Puri+SpicyWater']),
      at(68, 'CandyTutorial', ['CottonCandy']),
      at(5, 'OnionRecipeTutorial', ['Puri+Onion+SpicyWater']),
      at(6, 'DahipuriTutorial', ['Puri+Curd']) { shift: 2 },
      at(4, 'DishTutorial') { target: 'DISHES' },
      at(7, 'DadamRecipeTutorial', ['Puri+Curd+Pomogranate']) { shift: 2 },
      at(9, 'LikeTutorial') { target: 'LIKES' },
      at(6, 'ComboTutorial', ['Puri+SpicyWater', 'Puri+Onion+SpicyWater, ColaItem']),
      at(13, 'PavBhajiTutorial', ['PavBhaji+Bhaji']),
      at(12, 'LolipopTutorial') { replayKey: 'LevelTwelveLolipop' },
      reminder(22, 'LolipopTutorial', 'LevelTwentyTwoLolipop'),
      reminder(28, 'LolipopTutorial', 'LevelTwentyEightLolipop'),
      reminder(32, 'LolipopTutorial', 'LevelThirtyTwoLolipop'),
      at(20, 'ModakTutorial'),
      reminder(59, 'ModakTutorial', 'LevelFiftyEightModak'),
      at(11, 'VadaPavTutorial', ['VadaPav+Vada']),
      at(31, 'TheplaKhamanTutorial', ['Thepla', 'Khaman', 'Tea']),
      at(61, 'MilkShakeTutorial', ['MilkShake', 'IceCream']),
      at(1, 'BiryaniTutorial', ['Biriyani', 'Beer']) { region: 1 },
      at(1, 'BurgerTutorial', ['Burger+Patty', 'GrapeJuice']) { region: 2 },
      at(31, 'IdliTutorial', ['Idli', 'Coconut']) { region: 1 },
      at(37, 'MaisurMasalaTutorial', ['Dosa+MasalaAloo']) { region: 1 },
      at(71, 'FishTutorial', ['Fish', 'Soup']) { region: 1 },
    ],
  }),
}
