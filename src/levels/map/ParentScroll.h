#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Pages through a row of rooms: the row follows the scrolled content once that passes either end of the current room.
class ParentScroll final : public Component {
public:
    Ref<SceneObject> mainContent;
    Ref<SceneObject> childContent;
    std::vector<Ref<SceneObject>> roomObjects;
    /// Pages per room.
    std::vector<int> totalRoomInRestaurant;

    void SetCurrentRestaurantIndex(int index) { currentRestaurantIndex = index; }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine PlaceRooms();

    int currentRestaurantIndex = 0;
    /// Where each room begins, and where the last one ends.
    std::vector<float> roomContentSize;
};
