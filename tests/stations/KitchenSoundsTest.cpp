#include <gmock/gmock.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

#include "driver/PreparedPlayer.h"
#include "driver/shifts/Trial.h"
#include "engine/scene/SceneObject.h"
#include "levels/assembly/RestaurantLoader.h"
#include "play/kitchen/CookingTool.h"
#include "play/kitchen/FoodItem.h"
#include "stations/batch/BatchDispenser.h"
#include "stations/brewed/BrewedDish.h"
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

/// What a kind of station sounds of its own as it begins a batch and as it ends one; empty for nothing.
struct OwnSounds {
    std::string atStart, atEnd;
};

/// The kinds that differ from their family: a cooking tool fries and rings when done, a drink pours and rings, and the
/// other batch machines cook in silence.
const std::map<std::string, OwnSounds> EXCEPTIONS = {
    {"IceCreamMaker", {"mixer-loop-2", "item-ready"}},
    {"MilkShakeMaker", {"mixer-loop-1", "item-ready"}},
    {"JuiceDish", {"", "item-ready"}},
    {"TeaDish", {"", ""}},
    {"ColaDispenser", {"pour-soda", "item-ready"}},
    {"CottonCandyMaker", {"cotton-candy", "item-ready"}},
    {"CoconutCutter", {"", "item-ready"}},
};

std::string ClassOf(const Component& component) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : typeid(component).name();
}

OwnSounds SoundsOf(const Component& station) {
    if (const auto exception = EXCEPTIONS.find(ClassOf(station)); exception != EXCEPTIONS.end())
        return exception->second;
    if (dynamic_cast<const CookingTool*>(&station)) return {"frying", "item-ready"};
    if (dynamic_cast<const BrewedDish*>(&station)) return {"pour-soda", "item-ready"};
    return {};
}

/// Listens to a kitchen frame by frame, and notes the sounds of the frames in which a station began or ended a batch.
class StationEar final : public Component {
public:
    struct Station {
        std::string name, kind;
        bool isCooking = false;
        /// The sounds of each such frame.
        std::vector<std::set<std::string>> starts, ends;
    };
    const std::vector<RecordingSpeaker::Effect>* effects = nullptr;
    std::map<const Component*, Station> stations;

protected:
    void LateUpdate() override {
        std::set<std::string> thisFrame;
        for (; heard < effects->size(); ++heard) thisFrame.insert((*effects)[heard].sound);
        const SceneObject& kitchen = RestaurantLoader::instance->Object();
        const auto listen = [&](const auto& kind) {
            for (const auto& station : kind) {
                const SceneObject& object = station->Object();
                const auto [noted, isNew] = stations.try_emplace(
                    &*station,
                    Station{object.Parent()->name + "/" + object.name, ClassOf(*station), station->isCooking});
                if (isNew || noted->second.isCooking == station->isCooking) continue;
                noted->second.isCooking = station->isCooking;
                (station->isCooking ? noted->second.starts : noted->second.ends).push_back(thisFrame);
            }
        };
        listen(kitchen.GetComponentsInChildren<CookingTool>());
        listen(kitchen.GetComponentsInChildren<BatchDispenser>());
        listen(kitchen.GetComponentsInChildren<BrewedDish>());
    }

private:
    std::size_t heard = 0;
};

/// Every station of every restaurant, in the frame in which it begins or ends a batch, makes the sounds of its kind.
TEST(KitchenSounds, EachStationSoundsAsItBeginsAndEndsABatch) {
    std::set<std::string> kindsHeard;
    for (const Venue& venue : Venue::All()) {
        SCOPED_TRACE(venue.id);
        TestGame game;
        PreparedPlayer{.level = venue.OverallLevel(venue.lastLevel),
                       .upgrades = AffordedUpgrades(venue, venue.lastLevel)}
            .Launch(game);
        PreparedPlayer::StartShift(game, venue.lastLevel);
        const Ref<StationEar> ear =
            SceneObject::Create("Ear", &RestaurantLoader::instance->Object())->AddComponent<StationEar>();
        ear->effects = &game.speaker.effects;
        ASSERT_TRUE(STEADY.Play(game).isWon);

        int batches = 0;
        for (const auto& [component, station] : ear->stations) {
            SCOPED_TRACE(station.name + " (" + station.kind + ")");
            const OwnSounds own = SoundsOf(*component);
            kindsHeard.insert(station.kind);
            batches += static_cast<int>(station.ends.size());
            const auto expect = [](const std::vector<std::set<std::string>>& frames, const std::string& sound) {
                if (sound.empty()) return;
                for (const auto& frame : frames) EXPECT_THAT(frame, testing::Contains(sound));
            };
            expect(station.starts, own.atStart);
            expect(station.ends, own.atEnd);
        }
        EXPECT_GT(batches, 10);
    }
    for (const auto& [kind, sounds] : EXCEPTIONS) EXPECT_THAT(kindsHeard, testing::Contains(kind));
}

}  // namespace
