// The happiness panel: three tasks side by side, and the timer that runs over them.
local anim = import 'lib/anim.libsonnet';
local s = import 'lib/scene.libsonnet';
local done = import 'scenes/map/daily/done.libsonnet';
local effects = import 'ui/effects.libsonnet';
local kit = import 'ui/kit.libsonnet';

local ROWS = std.range(0, 2);
local COLOURS = ['rani', 'peacock', 'purple'];
local rowName(row) = 'Activity ' + row;
local swaying(seconds) = anim.looping(seconds, anim.turn('', anim.swing(seconds, -5, 5)), realTime=true);

local activity(row) =
  kit.card(rowName(row), [400, 660], [
    kit.card('Portrait', [360, 260], [kit.rays('Rays', 270, '#FFFFFF70')], COLOURS[row]) + s.at(0, 180),
    kit.picture('Emoji', 'daily/face-grin', 226) + s.at(0, 188) + swaying(2.2 + 0.3 * row),
    kit.pill('Duration', '', [140, 46], 'indigo') + s.at(0, 46),
    kit.body('Text', '', [350, 110], 34) + s.at(0, -38),
    kit.price('Reward', 'coin', '', [200, 62]) + s.at(8, -136),
    kit.button('Start', 'Start', 'UITask.OnReadyButtonClicked') + s.at(0, -244),
    done + s.at(0, -244),
    effects.fountain('Coins', 'fx/coin', { playOnEnable: false, sortingOrder: kit.order.reward }) + s.at(0, -130),
  ])
  + s.at(420 * (row - 1), -12)
  + s.with('UITask', {
    taskText: './Text',
    emojiImage: './Emoji',
    durationText: 'Duration/Label',
    quantityText: 'Reward/Amount',
    rewardImage: 'Reward/Icon',
    readyButton: './Start',
    doneButton: './Done',
    myCoins: './Coins',
  });

local TIMER_SIZE = [860, 760];
local timer =
  kit.popup('Happiness Timer', 'Enjoy!', TIMER_SIZE, close='TimerPanel.OnCloseClock', order=kit.order.overPopup, y=-30, children=[
    kit.garlands(TIMER_SIZE),
    s.image('Dial', 'daily/dial') + s.at(0, 116) + s.children([
      s.image('Ring', 'daily/dial-ring', [340, 340], { fillMethod: 'RADIAL', fillAmount: 0 }),
      kit.picture('Emoji', 'daily/face-grin', 240) + swaying(2),
    ]),
    kit.pill('Time', '', [280, 96], 'indigo') + s.at(0, -110),
    kit.body('Text', '', [660, 110], 42) + s.at(0, -230),
    kit.text('Hint', 'Your coins come when the time is up', [600, 40], 28, { color: kit.palette.faded }) + s.at(0, -312),
  ])
  + s.with('TimerPanel', { timerTcikText: 'Time/Label', taskText: 'Panel/Text', emojiImage: 'Dial/Emoji', dial: 'Dial/Ring' });

local panel =
  kit.popup('Happiness Tasks', 'Daily Happiness', [1380, 780], [activity(row) for row in ROWS], 'DailyHappinessPanel.OnCloseClick', y=-30)
  + s.children([timer])
  + kit.holdsMapStill
  + s.with('DailyHappinessPanel', {
    uiTasks: [rowName(row) for row in ROWS],
    rewordTypeSprite: [kit.iconSprite('coin'), kit.iconSprite('gem')],
    timerPanel: timer.name,
  });

s.object('Happiness Screens', [panel]) + s.stretched()
+ s.with('DailyHappinessManager', { dailyHappinessTaskData: '@Happiness-Tasks', happinessUIButton: 'HUD/Happiness' })
