// The old city's restaurants. Each digit of `keys` is one level, and names the shift that wins its key.
{
  name: 'old-city',
  restaurants: [
    { id: 'pani-puri', template: 'Pani-Puri-Restaurant', keys: '1111122121' },
    { id: 'vada-pav', template: 'Vada-Pav-Restaurant', keys: '1212112132 2131221312' },
    { id: 'gujarati', template: 'Gujarati-Restaurant', keys: '1212312132 2132123122 3122313213' },
    { id: 'ice-cream', template: 'Ice-Cream-Restaurant', keys: '1221321232 2313221323 3123232133', downloaded: true },
  ],
}
