#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "platform/files/Installation.h"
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

/// How much a column of a shipped sprite covers, row by row from its top.
class Column {
public:
    Column(const std::string& sprite, bool right) {
        const std::filesystem::path resources = InstallationFolder() / "resources";
        std::ifstream index(resources / "sprites.json");
        const nlohmann::json entry = nlohmann::json::parse(index).at(sprite);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> page(
            IMG_Load((resources / entry["texture"].get<std::string>()).c_str()), SDL_FreeSurface);
        const auto& uv = entry["uv"];
        const int left = static_cast<int>(std::lround(uv[0].get<double>() * page->w));
        const int width = static_cast<int>(std::lround((uv[2].get<double>() - uv[0].get<double>()) * page->w));
        const int top = static_cast<int>(std::lround(uv[1].get<double>() * page->h));
        const int height = static_cast<int>(std::lround((uv[3].get<double>() - uv[1].get<double>()) * page->h));
        const int x = right ? left + width - 1 : left;
        for (int y = top; y < top + height; ++y) {
            const auto* pixel = static_cast<const uint8_t*>(page->pixels) + y * page->pitch + x * 4;
            rows.push_back(pixel[3]);
        }
    }

    /// How many pixels of its height it covers.
    double Cover() const { return std::accumulate(rows.begin(), rows.end(), 0.0) / 255; }
    /// The middle of what it covers, in pixels from its top.
    double Middle() const {
        double moment = 0;
        for (size_t row = 0; row < rows.size(); ++row) moment += (row + 0.5) * rows[row] / 255;
        return moment / Cover();
    }

    size_t Height() const { return rows.size(); }

private:
    std::vector<int> rows;
};

TEST(MapScenery, WhatStandsSideBySideMeetsWithoutASeam) {
    // The stretches of a path, in every order in which a region may lay its courses, and the tiles along the edges.
    std::vector<std::pair<std::string, std::string>> joins;
    for (const std::string region : {"old-city", "spice-coast", "night-market"}) {
        for (const char* left : {"valleys", "hills", "meadow"}) {
            for (const char* right : {"valleys", "hills", "meadow"}) {
                joins.emplace_back(region + "/path-" + left, region + "/path-" + right);
            }
        }
        joins.emplace_back(region + "/ground", region + "/ground");
    }
    for (const char* tile : {"old-city/hedge", "spice-coast/dune", "night-market/hedge"})
        joins.emplace_back(tile, tile);

    // The last column of one and the first of the next lie a pixel apart, over which a steep edge moves a pixel.
    constexpr double NEIGHBOURS = 1.5;
    for (const auto& [left, right] : joins) {
        const Column end(left, true), start(right, false);
        ASSERT_EQ(end.Height(), start.Height()) << left << " then " << right;
        EXPECT_NEAR(end.Cover(), start.Cover(), NEIGHBOURS) << left << " then " << right;
        EXPECT_NEAR(end.Middle(), start.Middle(), NEIGHBOURS) << left << " then " << right;
    }
}

}  // namespace
