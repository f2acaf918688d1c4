// The night market's restaurants, all three downloaded. Each digit of `keys` is one level, and names the shift that
// wins its key. A restaurant's hardest shifts hold no key, so that a slow cook is never stopped for good.
{
  name: 'night-market',
  restaurants: [
    { id: 'burgers', template: 'Burger-Restaurant', keys: '1212112312 2131221321 2121111111', downloaded: true },
    { id: 'noodle-bar', template: 'Noodle-Bar-Restaurant', keys: '1221312132 2312132121 2211111111', downloaded: true },
    { id: 'bakery', template: 'Bakery-Restaurant', keys: '1212213121 2321321221 2121111111', downloaded: true },
  ],
}
