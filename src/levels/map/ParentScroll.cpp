/*
 * Keeps a row of rooms in step with the content that the player scrolls. Enabling adds up the
 * rooms' widths and spaces the rooms one screen apart at the end of the frame; each update then
 * shifts the row by as much as the content lies outside the current room's range.
 */
#include "levels/map/ParentScroll.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Camera.h"

REGISTER_COMPONENTS(ParentScroll);

namespace {
constexpr float screenWidth = Screen::REFERENCE_SIZE.x;
}

void ParentScroll::Describe(Fields& fields) {
    REQUIRED_FIELDS(mainContent, childContent, roomObjects, totalRoomInRestaurant);
}

void ParentScroll::OnEnable() {
    roomContentSize = {0};
    for (size_t room = 0; room < roomObjects.size(); ++room) {
        roomContentSize.push_back(roomContentSize.back() + screenWidth * totalRoomInRestaurant.at(room));
    }
    StartRoutine(PlaceRooms());
}

Routine ParentScroll::PlaceRooms() {
    co_await EndOfFrame();
    for (size_t room = 0; room < roomObjects.size(); ++room) {
        roomObjects[room]->SetLocalPosition({screenWidth * room, 0});
    }
}

void ParentScroll::Update() {
    const float x = childContent->LocalPosition().x;
    // Rooms of 2 and 3 pages begin at 0 and 2 screens and end at 5, so room 1 spans x from -2.5 to
    // -4.5 screens; at -2.3 the row shifts by +0.2.
    const float firstPage = -roomContentSize.at(currentRestaurantIndex) - screenWidth / 2;
    const float lastPage = -roomContentSize.at(currentRestaurantIndex + 1) + screenWidth / 2;
    const float beyond = x > firstPage ? x - firstPage : std::min(x - lastPage, 0.f);
    mainContent->SetLocalPosition({-screenWidth * currentRestaurantIndex + beyond, 0});
}
