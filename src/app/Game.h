#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/outside/Bucket.h"
#include "platform/files/ZipPackageFolder.h"
#include "platform/network/CurlHttp.h"
#include "platform/video/Png.h"
#include "services/ads/HouseAds.h"
#include "services/store/TestStore.h"

/// One launch of the game, in a window or under the test driver: the engine, and the services that are the same in
/// both.
class Game {
public:
    explicit Game(const Outside& outside);

    Engine& GetEngine() { return engine; }

private:
    Outside WithServices(Outside outside);

    TestStore store;
    HouseAds ads;
    CurlHttp http;
    std::unique_ptr<Bucket> bucket;
    ZipPackageFolder packages;
    PngPictures pictures;
    Engine engine;
};
