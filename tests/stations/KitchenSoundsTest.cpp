#include <gmock/gmock.h>

#include <set>

#include "driver/shifts/Trial.h"
#include "support/GameTest.h"

namespace {

using testing::IsSupersetOf;

/// What a won shift at the end of each restaurant sounds like: its stations' own sounds besides those of serving.
TEST(KitchenSounds, EachRestaurantsLastLevelSoundsItsStations) {
    const std::vector<std::string> serving = {"give-to-customer", "item-confirmed", "item-ready",
                                              "ingredient",       "boiling",        "combo-1"};
    const std::map<std::string, std::vector<std::string>> stations = {
        {"pani-puri", {"frying", "put-in-plate", "pour-soda", "tip"}},
        {"vada-pav", {"frying"}},
        {"gujarati", {"frying", "put-in-plate"}},
        {"ice-cream", {"mixer-loop-1", "mixer-loop-2", "cotton-candy", "pour-soda"}},
        {"biryani", {"frying", "pour-soda"}},
        {"idli-dosa", {"frying", "put-in-plate"}},
        {"fish-shack", {"frying"}},
        {"burgers", {"frying", "pour-soda"}},
        {"noodle-bar", {"frying", "put-in-plate"}},
        {"bakery", {"frying", "put-in-plate", "pour-soda"}},
    };
    const std::vector<Venue> venues = Venue::All();
    ASSERT_EQ(venues.size(), stations.size());
    for (const Venue& venue : venues) {
        SCOPED_TRACE(venue.id);
        TestGame game;
        const ShiftResult result =
            Trial{&venue, venue.lastLevel, 1, STEADY, AffordedUpgrades(venue, venue.lastLevel)}.Play(game);
        ASSERT_TRUE(result.isWon);

        std::set<std::string> heard;
        for (const auto& effect : game.speaker.effects) heard.insert(effect.sound);
        EXPECT_THAT(heard, IsSupersetOf(serving));
        EXPECT_THAT(heard, IsSupersetOf(stations.at(venue.id)));
    }
}

}  // namespace
