#pragma once

#include "engine/Engine.h"
#include "services/ads/HouseAds.h"
#include "services/store/TestStore.h"

/// One launch of the game, in a window or under the test driver: the engine, and the services that are the same in
/// both.
class Game {
public:
    explicit Game(Outside outside) : engine(WithServices(std::move(outside))) {}

    Engine& GetEngine() { return engine; }

private:
    Outside WithServices(Outside outside) {
        outside.version = PANTRY_BLOOM_VERSION;
        outside.store = &store;
        outside.ads = &ads;
        return outside;
    }

    TestStore store;
    HouseAds ads;
    Engine engine;
};
