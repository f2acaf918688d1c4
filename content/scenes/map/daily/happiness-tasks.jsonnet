// What the happiness tasks are drawn from. Each pays 100 coins, as their tutorial says.
local task(face, minutes, seconds, text) = {
  task: text,
  emojiSprite: 'daily/face-' + face,
  taskMin: minutes,
  taskSec: seconds,
  rewardType: 'COINS',
  rewardQuantity: 100,
};

{
  'Happiness-Tasks': {
    class: 'DailyHappinesstaskData',
    happinessTasks: [
      task('grin', 1, 0, 'Smile your widest smile'),
      task('laugh', 1, 0, 'Remember something that made you laugh'),
      task('calm', 2, 0, 'Close your eyes and breathe slowly'),
      task('sing', 2, 30, 'Sing your favourite song'),
      task('party', 2, 0, 'Dance as if nobody is watching'),
      task('love', 1, 30, 'Tell someone what you love about them'),
      task('sip', 1, 0, 'Drink a cool glass of water'),
      task('stretch', 1, 30, 'Have a good, long stretch'),
      task('thanks', 2, 0, 'Think of three things you are thankful for'),
      task('silly', 1, 0, 'Pull silly faces in a mirror'),
      task('yum', 1, 30, 'Daydream about your favourite dish'),
      task('hug', 1, 0, 'Hug a friend, a pet or a pillow'),
      task('star', 1, 30, 'Pay someone a compliment'),
      task('shades', 3, 0, 'Step outside and look at the sky'),
    ],
  },
}
