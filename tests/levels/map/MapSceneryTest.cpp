#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "support/GameTest.h"

namespace {

/// Rotations as the wheel turns them: 0 and 360 are the same.
float Tilt(float degrees) { return std::abs(std::remainder(degrees, 360.0f)); }

/// The pieces of a map that hang from a turning piece of scenery, as cars hang from a fair's wheel.
std::vector<SceneObject*> Riders(const SceneObject& map) {
    std::vector<SceneObject*> riders;
    for (const Ref<SpriteRenderer>& sprite : map.GetComponentsInChildren<SpriteRenderer>()) {
        SceneObject& piece = sprite->Object();
        const SceneObject* holder = piece.Parent();
        if (holder && holder->GetComponent<SpriteRenderer>() && holder->GetComponent<Animator>()) {
            riders.push_back(&piece);
        }
    }
    return riders;
}

TEST(MapScenery, EveryFairWheelTurnsAndItsCarsHangLevel) {
    for (const char* region : {"old-city", "night-market"}) {
        TestGame game;
        game.StartEmpty();
        const Ref<SceneObject> map =
            Instantiate(Resources::Shipped().Load<SceneObject>(std::string("Regions/") + region).Get());
        game.Frames();
        const std::vector<SceneObject*> cars = Riders(*map);
        ASSERT_GE(cars.size(), 8u) << region;
        std::vector<float> wheelAngles;
        for (const SceneObject* car : cars) wheelAngles.push_back(car->Parent()->WorldRotation());

        for (const float seconds : {3.0f, 11.0f, 25.0f}) {
            game.Wait(seconds);
            for (size_t i = 0; i < cars.size(); ++i) {
                EXPECT_LT(Tilt(cars[i]->WorldRotation()), 0.5f)
                    << region << " " << cars[i]->name << " after " << seconds;
                EXPECT_GT(Tilt(cars[i]->Parent()->WorldRotation() - wheelAngles[i]), 5.0f)
                    << region << " " << cars[i]->Parent()->name << " stands still";
                wheelAngles[i] = cars[i]->Parent()->WorldRotation();
            }
        }
    }
}

}  // namespace
