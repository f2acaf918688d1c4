// The old city's restaurants. Each digit of `keys` is one level, and names the shift that wins its key.
// A restaurant's hardest shifts hold no key, so that a slow cook is never stopped for good.
{
  name: 'old-city',
  restaurants: [
    { id: 'pani-puri', template: 'Pani-Puri-Restaurant', keys: '1111122121' },
    { id: 'vada-pav', template: 'Vada-Pav-Restaurant', keys: '1212112132 2112211111' },
    { id: 'gujarati', template: 'Gujarati-Restaurant', keys: '1212312132 2132132121 2121111111' },
    { id: 'ice-cream', template: 'Ice-Cream-Restaurant', keys: '1221321232 2312321221 2211111111', downloaded: true },
  ],
}
