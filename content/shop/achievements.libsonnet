// The achievements: their table, the list with a row for each, the banner that names one that is reached, and the
// list's button with its mark. No scene of the game places them; `all()` gives them together, for whoever does.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local KINDS = std.split(
  'USE_NO_FOOR_BURN USE_INSTANT_COOK USE_DOUBLE_PROFIT USE_MORE_CUSTOMERS USE_MORE_TIME USE_LOLLIPOP SERVE_CUSTOMERS '
  + 'SERVE_PIZZA SERVE_LASSI SERVE_BHATURE GET_DAILY_REWARS GET_LIKES GET_3_COMBOS GET_4_COMBOS GET_5_COMBOS GET_KEYS '
  + 'UNLOCK_RESTAURANT OPEN_STAR_CHEST BURN_FOOD TRASH_FOOD NO_FOOD_BURN NO_LOSS COLLECT_COINS SPEND_COINS REWARED_VIDEO '
  + 'COMPLETE_HAPPINESS_CHALLENGE MAKE_IAP COMPLETE_ALL_UPGRADE PLAY_FOR_DAYS', ' '
);

local element(kind, name, text, targets, rewards, rewardType='GEMS') = {
  typeOfAchievement: kind,
  name: name,
  description: [text % target for target in targets],
  target: targets,
  reward: rewards,
  rewardType: rewardType,
};

// The elements are [id, element] pairs, since Jsonnet would sort the members of an object, and the list keeps the
// order in which they are written. The ids of each kind follow from them.
local table(elements) = {
  class: 'AchievementData',
  achievementElements: elements,
  achievementsMapping: [
    [kind, [entry[0] for entry in elements if entry[1].typeOfAchievement == kind]]
    for kind in KINDS
    if std.length([entry for entry in elements if entry[1].typeOfAchievement == kind]) > 0
  ],
};

local ROW = [1180, 164];
local LEFT = { align: 'LEFT' };
local TEXT_X = -160;

local star(index) = kit.icon('Star ' + index, 'star-empty', 34) + s.at(-38 + 38 * index, -60) + s.children([
  kit.icon('Won', 'star', 38),
]);

local row = kit.card('Row Template', ROW, [
  s.image('Trophy', 'kit/icon-trophy-none', [112, 112], { preserveAspect: true }) + s.at(-506, 14),
  s.object('Stars', [star(index) for index in [0, 1, 2]]) + s.at(-506, 0),
  kit.heading('Title', '', [520, 50], 40, LEFT) + s.at(TEXT_X, 44),
  kit.text('Description', '', [520, 40], 31, LEFT) + s.at(TEXT_X, 2),
  kit.bar('Bar', [520, 40], text='') + s.at(TEXT_X, -46),
  kit.price('Reward', 'gem', '', [180, 64]) + s.at(236, 0),
  kit.button('Claim', 'Claim', 'AchievementItem.OnClaimClicked', [220, 100]) + s.at(448, 0) + kit.pulsing(0.05),
]) + s.off + s.with('AchievementItem', {
  titleText: './Title',
  descriptionText: './Description',
  trophyImage: './Trophy',
  trophySprites: ['kit/icon-trophy-none', 'kit/icon-trophy-bronze', 'kit/icon-trophy-silver', 'kit/icon-trophy'],
  starImage: ['Star %d/Won' % index for index in [0, 1, 2]],
  progressImage: 'Bar/Fill',
  progressText: 'Bar/Label',
  rewardValue: 'Reward/Amount',
  rewardObject: './Reward',
  rewardIcon: 'Reward/Icon',
  rewardSprites: ['kit/icon-gem', 'kit/icon-coin'],
  claimButton: './Claim',
  progressBar: './Bar',
});

local LIST = [1320, 820];
local rows = s.column('Rows', 14, [], { fitsContent: true, paddingTop: 10, paddingBottom: 10 }) + s.sized(ROW[0], 10);

local list = kit.popup('Achievement List', 'Achievements', LIST, close='AchievementView.OnCloseClick', y=-40, children=[
  kit.well('Well', [LIST[0] - 40, LIST[1] - 100]) + s.at(0, -24),
  s.scrollView('List', [LIST[0] - 60, LIST[1] - 120], rows, vertical=true) + s.at(0, -24),
  row,
]) + kit.holdsMapStill + s.with('AchievementView', {
  itemTemplate: 'Row Template',
  content: 'List/Rows',
  scrollRect: 'List',
  value: 0.4,
});

// The banner springs in, and shrinks away as its two seconds end.
local popInAndOut = anim.clip('Pop', 2, anim.scale('', anim.eased([[0, 0], [0.16, 1.08], [0.26, 1], [1.84, 1], [2, 0]])));
local banner = kit.pressable('Achievement Banner', [760, 150], kit.card('Face', [760, 150], colour='indigo') + s.children([
  effects.glow('Glow', 220) + s.at(-300, 4),
  kit.icon('Trophy', 'trophy', 120) + s.at(-300, 4),
  kit.label('Reached', 'Achievement reached!', [500, 44], 34) + s.at(70, 34),
  kit.sign('Name', '', [500, 70], 56) + s.at(70, -22),
]), 'AchivementUIManager.OnAchievementBannerClicked') + s.anchored(0.5, 1) + s.at(0, -120) + s.off
             + anim.animator([popInAndOut], { initial: popInAndOut.name });

local button = kit.roundButton('Achievements', 'trophy', 'AchivementUIManager.OnAchievementClicked', 'peacock', 'Trophies')
               + s.children([kit.badge('Waiting', '!', 48) + s.at(46, 46) + kit.pulsing(0.14) + s.off]);

{
  element:: element,
  table:: table,
  // The interface, with the object that runs it.
  all():: [
    s.object('Achievements UI', [
      button + s.anchored(0, 1) + s.at(140, -150),
      banner,
      list,
    ]) + s.stretched() + s.with('AchivementUIManager', {
      achievementBanner: 'Achievement Banner',
      achievementBannerText: 'Achievement Banner/Face/Name',
      achievementNotification: 'Achievements/Waiting',
      achievementView: 'Achievement List',
    }),
  ],
}
