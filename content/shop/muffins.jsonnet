// What the muffins are worth at each oven level, what each level costs in gems, and the hours between two.
{
  'Muffins/Muffin-Data': {
    class: 'MuffinDataObject',
    muffinUpgrades: [4, 6, 8, 10],
    muffinUpgradeCosts: [0, 20, 40, 80],
    regenerationHours: 3,
  },
}
