#include <fmt/format.h>

#include <set>

#include "driver/PreparedPlayer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/draw/Camera.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Templates.h"
#include "levels/map/LevelSelectionView.h"
#include "levels/map/MapGame.h"
#include "levels/map/MapProgress.h"
#include "levels/map/ParallaxScrolling.h"
#include "levels/map/RegionLayerData.h"
#include "levels/map/buttons/KeyWorldLerp.h"
#include "levels/map/buttons/LevelButtonNew.h"
#include "levels/map/buttons/UpgradeButton.h"
#include "levels/map/gifts/RestaurantCompleteButton.h"
#include "levels/map/locks/KeyGate.h"
#include "levels/map/locks/LockButton.h"
#include "levels/restaurants/RestaurantConfig.h"
#include "support/Painting.h"

namespace {

/// Something on the map that a player reads or taps: a level, a gate or a signpost.
struct Piece {
    std::string name;
    SceneObject* object;
    /// Parts of it that it does not need to be seen by: the glow and the marker of the next level, the flying key, the
    /// halo of a gate.
    std::vector<SceneObject*> flourishes;
};

/// The pixels of a screen that something paints.
class Mask {
public:
    Mask(const Screenshot& with, const Screenshot& without) : width(with.width), painted(with.pixels.size()) {
        for (size_t pixel = 0; pixel < painted.size(); ++pixel)
            painted[pixel] = Differ(with.pixels[pixel], without.pixels[pixel]);
    }

    /// Whether it paints a pixel that the other paints too, within a rectangle of the world.
    bool Meets(const Mask& other, const Rect& within) const {
        bool met = false;
        ForEachPixel(within, [&](size_t pixel) { met = met || (painted[pixel] && other.painted[pixel]); });
        return met;
    }

    /// Whether it paints any pixel within a rectangle of the world.
    bool Within(const Rect& rect) const {
        bool any = false;
        ForEachPixel(rect, [&](size_t pixel) { any = any || painted[pixel]; });
        return any;
    }

private:
    template <class Visit>
    void ForEachPixel(const Rect& rect, const Visit& visit) const {
        const Vec2 corner = Screen::FromWorld(rect.min), opposite = Screen::FromWorld(rect.max);
        const int height = static_cast<int>(painted.size()) / width;
        const int left = std::max(0, static_cast<int>(std::min(corner.x, opposite.x)));
        const int right = std::min(width, static_cast<int>(std::max(corner.x, opposite.x)) + 1);
        const int top = std::max(0, static_cast<int>(std::min(corner.y, opposite.y)));
        const int bottom = std::min(height, static_cast<int>(std::max(corner.y, opposite.y)) + 1);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(static_cast<size_t>(y * width + x));
        }
    }

    int width;
    std::vector<bool> painted;
};

/// A part of the picture on the screen.
struct Drawn {
    Rect rect;
    /// Its place from back to front.
    int depth;
};

/// Where something draws and takes taps on the screen, as rectangles of the world.
struct Areas {
    std::vector<Drawn> drawn;
    std::vector<Rect> taps;
};

bool Overlap(const std::vector<Rect>& one, const std::vector<Rect>& other) {
    return std::ranges::any_of(
        one, [&](const Rect& a) { return std::ranges::any_of(other, [&](const Rect& b) { return a.Overlaps(b); }); });
}

/// A whole map as it can come to stand: every level, every signpost, and a gate at the end of every segment, each
/// as the game would show it there. Only one gate stands at a time in the game, but each stands where it would.
class RestingMap {
public:
    explicit RestingMap(Driver& game) : game(game) {
        LevelSelectionView& view = LevelSelectionView::Current();
        const RegionLayerData& region = *view.regionLayerData;
        const RestaurantConfigHolder& restaurants = MapProgress::Restaurants();
        const int levels = restaurants.LevelsBefore(static_cast<int>(restaurants.levelsPerRestaurant.size()));
        for (int end = LEVELS_PER_SEGMENT; end <= levels; end += LEVELS_PER_SEGMENT) {
            SceneObject& point = view.pathHolder->PointOfLevel(end);
            if (!point.GetComponentsInChildren<KeyGate>().empty()) continue;
            bool isRestaurantEnd = false;
            for (size_t r = 0; r < restaurants.levelsPerRestaurant.size(); ++r)
                isRestaurantEnd |= restaurants.LevelsBefore(static_cast<int>(r) + 1) == end;
            if (isRestaurantEnd) {
                Instantiate(view.giftBoxTemplate, &point);
            } else {
                Instantiate(view.lockTemplate, &point);
            }
        }
        for (const Ref<LevelButtonNew>& button : view.levelButtons) {
            if (!button) continue;
            pieces.push_back({fmt::format("Level {}", button->levelIndex + 1),
                              &button->Object(),
                              {&button->activeLevel->Object(), &button->keyWorldLerp->Object()}});
        }
        for (const Ref<KeyGate>& gate : region.Object().GetComponentsInChildren<KeyGate>()) {
            pieces.push_back({"the gate at " + gate->Object().Parent()->name,
                              &gate->Object(),
                              {gate->Object().Find("Wrapped/Halo").Get()}});
        }
        for (const char* signpost : {"Next Region", "Previous Region", "Barrier"}) {
            if (const Ref<SceneObject> found = region.Object().Find(signpost))
                pieces.push_back({signpost, found.Get(), {}});
        }
        for (const Ref<UpgradeButton>& restaurant : region.upgradeButtons) rests.push_back(restaurant->pathPoint);
        for (int level = 0; level < levels; ++level) {
            rests.push_back(view.pathHolder->PointOfLevel(level).LocalPosition().x);
        }
        // Both ends of the scroll.
        rests.push_back(0);
        rests.push_back(-region.minDragX[2]);
        std::ranges::sort(rests);
        const auto [first, last] = std::ranges::unique(rests, [](float a, float b) { return b - a < 0.05f; });
        rests.erase(first, last);
        // The layers in front of the path.
        front = {region.layers.at(3).Get(), region.layers.at(4).Get()};
        RaiseEveryGate();
    }

    /// Every point at which the map comes to rest: where a level or a restaurant was last used, and its two ends.
    std::vector<float> rests;
    std::vector<Piece> pieces;

    /// Places the layers as the map does when it opens with that point saved.
    void RestAt(float point) {
        ParallaxScrolling& scrolling = *LevelSelectionView::Current().parallaxScrolling;
        for (const Ref<SceneObject>& layer : scrolling.layers) layer->SetLocalPosition({0, layer->LocalPosition().y});
        scrolling.SetCurrentScrollPosition(point);
        game.Frames();
    }

    /// Has every gate hop as it does once its keys are in, and holds it at the top of its hop.
    void RaiseEveryGate() {
        const std::vector<Ref<KeyGate>> gates =
            LevelSelectionView::Current().regionLayerData->Object().GetComponentsInChildren<KeyGate>();
        for (const Ref<KeyGate>& gate : gates) gate->myAnimation->SetEnabled(true);
        const SceneObject& picture = *gates.front()->Object().Find("Wrapped/Picture");
        float highest = picture.LocalPosition().y;
        for (float seconds = 0; seconds < 1.5f; seconds += 0.01f) {
            game.Wait(0.01f);
            highest = std::max(highest, picture.LocalPosition().y);
        }
        game.WaitUntil([&] { return picture.LocalPosition().y > highest - 0.01f; });
        for (const Ref<KeyGate>& gate : gates) gate->myAnimation->speed = 0;
    }

    /// Gives every level the face of its extra shift, the lowest that its button reaches.
    void OfferEveryExtraShift() {
        for (const Ref<LevelButtonNew>& button : LevelSelectionView::Current().levelButtons) {
            if (button) button->SetLevelButtonData(button->levelIndex, false, true);
        }
        game.Frames();
    }

    /// The faults of the map as it stands: pieces that lie under the HUD, and scenery in front of the path that is
    /// drawn over a piece. What the rectangles leave in doubt, the pixels decide.
    std::vector<std::string> Faults() {
        SceneObject& hud = game.Find("HUD");
        std::map<const SceneObject*, Areas> controls;
        std::vector<Areas> ofPieces(pieces.size());
        std::vector<std::pair<const SceneObject*, Drawn>> scenery;

        const std::span<const Layering::Layer> layers = Engine::Current().VisibleLayers();
        for (int depth = 0; depth < std::ssize(layers); ++depth) {
            const Layering::Layer& layer = layers[depth];
            const std::optional<Rect> extent = layer.visual->Extent();
            if (!extent || dynamic_cast<ParticleEffect*>(layer.visual)) continue;
            const Drawn drawn{layer.inherited.toWorld(*extent), depth};
            if (!drawn.rect.Overlaps(Screen::View())) continue;
            const SceneObject& object = layer.visual->Object();
            if (object.IsWithin(hud)) {
                controls[ControlOf(object, hud)].drawn.push_back(drawn);
            } else if (std::ranges::any_of(front, [&](const SceneObject* l) { return object.IsWithin(*l); })) {
                scenery.emplace_back(&object, drawn);
            } else if (const int piece = PieceOf(object); piece >= 0 && !IsFlourish(object, pieces[piece])) {
                ofPieces[piece].drawn.push_back(drawn);
            }
        }
        for (size_t piece = 0; piece < pieces.size(); ++piece) ofPieces[piece].taps = TapsOf(*pieces[piece].object);
        for (auto& [control, areas] : controls) areas.taps = TapsOf(*control);

        // Where a piece and something over it meet, as rectangles; and whether its own paint is in question there.
        struct Doubt {
            std::string fault;
            Rect where;
            bool isHud;
            bool ofTaps;
        };
        std::vector<Doubt> doubts;
        std::vector<std::string> faults;
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            const Areas& areas = ofPieces[piece];
            for (const auto& [control, its] : controls) {
                const std::string fault = fmt::format("{} lies under HUD/{}", pieces[piece].name, control->name);
                if (Overlap(areas.taps, its.taps)) {
                    faults.push_back(fault);
                    continue;
                }
                for (const Drawn& over : its.drawn) {
                    for (const Drawn& part : areas.drawn)
                        if (part.rect.Overlaps(over.rect))
                            doubts.push_back({fault, Meet(part.rect, over.rect), true, false});
                    for (const Rect& taps : areas.taps)
                        if (taps.Overlaps(over.rect)) doubts.push_back({fault, Meet(taps, over.rect), true, true});
                }
            }
            for (const auto& [object, over] : scenery) {
                const std::string fault = fmt::format("{} is drawn over {}", object->name, pieces[piece].name);
                for (const Drawn& part : areas.drawn) {
                    if (part.depth < over.depth && part.rect.Overlaps(over.rect))
                        doubts.push_back({fault, Meet(part.rect, over.rect), false, false});
                }
            }
        }
        if (doubts.empty()) return faults;

        // What the HUD, the scenery in front and the pieces each paint, each as it shows with those over it away;
        // the glows and markers of the pieces are away throughout.
        std::vector<std::pair<SceneObject*, bool>> flourishes;
        for (const Piece& piece : pieces) {
            for (SceneObject* part : piece.flourishes) flourishes.emplace_back(part, part->IsActiveSelf());
        }
        for (const auto& [part, wasActive] : flourishes) part->SetActive(false);
        const Screenshot everything = game.Picture();
        hud.SetActive(false);
        const Screenshot withoutHud = game.Picture();
        for (SceneObject* layer : front) layer->SetActive(false);
        const Screenshot behind = game.Picture();
        for (const Piece& piece : pieces) piece.object->SetActive(false);
        const Screenshot ground = game.Picture();
        for (const Piece& piece : pieces) piece.object->SetActive(true);
        for (SceneObject* layer : front) layer->SetActive(true);
        hud.SetActive(true);
        for (const auto& [part, wasActive] : flourishes) part->SetActive(wasActive);
        const Mask hudPaints(everything, withoutHud);
        const Mask frontPaints(withoutHud, behind);
        const Mask piecesPaint(behind, ground);
        for (const Doubt& doubt : doubts) {
            const Mask& over = doubt.isHud ? hudPaints : frontPaints;
            if (doubt.ofTaps ? over.Within(doubt.where) : piecesPaint.Meets(over, doubt.where)) {
                faults.push_back(doubt.fault);
            }
        }
        return faults;
    }

private:
    static Rect Meet(const Rect& a, const Rect& b) {
        return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    }

    static std::vector<Rect> TapsOf(const SceneObject& object) {
        std::vector<Rect> taps;
        for (const Ref<TapArea>& area : object.GetComponentsInChildren<TapArea>()) {
            if (area->IsActiveAndEnabled()) taps.push_back(area->WorldRect());
        }
        return taps;
    }

    static const SceneObject* ControlOf(const SceneObject& object, const SceneObject& hud) {
        const SceneObject* control = &object;
        while (control->Parent() != &hud) control = control->Parent();
        return control;
    }

    int PieceOf(const SceneObject& object) const {
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            if (object.IsWithin(*pieces[piece].object)) return static_cast<int>(piece);
        }
        return -1;
    }

    static bool IsFlourish(const SceneObject& object, const Piece& piece) {
        return std::ranges::any_of(piece.flourishes, [&](const SceneObject* part) { return object.IsWithin(*part); });
    }

    Driver& game;
    std::vector<SceneObject*> front;
};

class MapAtRest : public testing::TestWithParam<int> {};

TEST_P(MapAtRest, NothingLiesUnderTheHudAndNoSceneryIsDrawnOverWhatAPlayerReadsOrTaps) {
    // Standing on the last level of a region, with every button down the edges of the screen.
    const int lastLevel = GetParam();
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1024, 768)}) {
        MapGame game;
        game.options.window = window;
        PreparedPlayer{.level = lastLevel, .knowsEverything = true}.Launch(game);
        game.WaitFor("Play");
        game.EnterMap();
        RestingMap map(game);
        std::set<std::string> faults;
        for (const bool extraShifts : {false, true}) {
            if (extraShifts) map.OfferEveryExtraShift();
            for (const float rest : map.rests) {
                map.RestAt(rest);
                for (const std::string& fault : map.Faults()) {
                    if (faults.insert(fault).second) {
                        ADD_FAILURE() << fmt::format("{} x {}: {}, at rest on x = {}", window.x, window.y, fault, rest);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegion, MapAtRest, testing::Values(90, 190, 280));

}  // namespace
