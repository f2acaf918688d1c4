#include "levels/map/ParentScroll.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"

REGISTER_COMPONENTS(ParentScroll);

namespace {
constexpr float PAGE_WIDTH = Screen::REFERENCE_SIZE.x;
}

void ParentScroll::Describe(Fields& fields) {
    REQUIRED_FIELDS(mainContent, childContent, roomObjects, totalRoomInRestaurant);
}

void ParentScroll::OnEnable() {
    roomContentSize = {0};
    for (size_t room = 0; room < roomObjects.size(); ++room) {
        roomContentSize.push_back(roomContentSize.back() + PAGE_WIDTH * totalRoomInRestaurant.at(room));
    }
    StartRoutine(PlaceRooms());
}

Routine ParentScroll::PlaceRooms() {
    co_await EndOfFrame();
    for (size_t room = 0; room < roomObjects.size(); ++room) {
        roomObjects[room]->SetLocalPosition({PAGE_WIDTH * room, 0});
    }
}

void ParentScroll::Update() {
    const float x = childContent->LocalPosition().x;
    const float firstPage = -roomContentSize.at(currentRestaurantIndex) - PAGE_WIDTH / 2;
    const float lastPage = -roomContentSize.at(currentRestaurantIndex + 1) + PAGE_WIDTH / 2;
    const float beyond = x > firstPage ? x - firstPage : std::min(x - lastPage, 0.f);
    mainContent->SetLocalPosition({-PAGE_WIDTH * currentRestaurantIndex + beyond, 0});
}
