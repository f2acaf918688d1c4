// Where the ten levels of a stretch stand on each course of art/lib/map-paths.svg, in picture pixels.
{
  // Open lawn above levels 2 to 4 and 8 to 10, where restaurants fit, and below 5 and 6.
  valleys: [[176, 740], [342, 872], [534, 904], [714, 852], [838, 712], [1016, 684], [1164, 812], [1324, 916], [1500, 914], [1660, 852]],
  // Open lawn above levels 4 to 6, and below 2 and 8.
  hills: [[176, 740], [352, 684], [520, 740], [630, 884], [810, 916], [990, 900], [1120, 770], [1290, 686], [1470, 724], [1660, 852]],
  // A wide lawn above levels 2 to 6, and a small one below 8.
  meadow: [[176, 740], [322, 866], [500, 914], [680, 900], [860, 916], [1040, 880], [1160, 744], [1330, 684], [1500, 764], [1660, 852]],
}
