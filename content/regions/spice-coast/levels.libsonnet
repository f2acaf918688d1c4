// The spice coast's restaurants. Each digit of `keys` is one level, and names the shift that wins its key.
// A restaurant's hardest shifts hold no key, so that a slow cook is never stopped for good.
{
  name: 'spice-coast',
  restaurants: [
    { id: 'biryani', template: 'Biryani-Restaurant', keys: '1212112132 2132112121 2121111111' },
    { id: 'idli-dosa', template: 'Idli-Dosa-Restaurant', keys: '1212312132 2131221321 2312121321 2121111111' },
    { id: 'fish-shack', template: 'Fish-Shack-Restaurant', keys: '1221321232 2312321221 2211111111' },
  ],
}
