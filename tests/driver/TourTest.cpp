/*
 * Takes each walk of the tour as a test of its own, and asks that it reach a sight and log no
 * failure.
 */
#include <gmock/gmock.h>

#include "driver/tour/Tour.h"
#include "driver/tour/Tourist.h"

// Stands outside the unnamed namespace, so that GoogleTest finds it through its argument.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

namespace {

using TourTest = testing::TestWithParam<Walk>;

/// Without a camera. The tutorials are walked by their own test.
TEST_P(TourTest, ReachesAllItsSights) {
    int sights = 0;
    Tourist game({}, [&](Driver&, const std::string&) { ++sights; });
    GetParam().take(game);
    EXPECT_GT(sights, 0);
    EXPECT_THAT(game.log.Failures(), testing::IsEmpty());
}

std::string NameOf(const testing::TestParamInfo<Walk>& info) {
    std::string name = info.param.name;
    // GoogleTest allows no dash in a test name.
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Map, TourTest, testing::ValuesIn(Tour::OfTheMap()), NameOf);
INSTANTIATE_TEST_SUITE_P(Shops, TourTest, testing::ValuesIn(Tour::OfTheShops()), NameOf);
INSTANTIATE_TEST_SUITE_P(Shifts, TourTest, testing::ValuesIn(Tour::OfShifts()), NameOf);

}  // namespace
