/*
 * Checks what is drawn, in which order and in how many batches, by examining the engine's
 * triangles and layers instead of comparing images. Scenes are put together from text, mostly with
 * Square. AreaDrawn then adds up the triangles weighted by their opacity, which lets fills, masks
 * and cut-outs be checked as shares of a full picture. Triangles that overlap are counted each
 * time.
 */
#include <cmath>

#include "engine/EngineTest.h"
#include "engine/ui/Image.h"

namespace {

class Drawing : public EngineTest {
protected:
    /// In square pixels of the screen, counting half-transparent ones as half.
    float AreaDrawn() {
        float area = 0;
        for (const DrawBatch& batch : engine->Draw().batches) {
            for (size_t i = 0; i < batch.indices.size(); i += 3) {
                const Vertex &a = batch.vertices[batch.indices[i]], &b = batch.vertices[batch.indices[i + 1]],
                             &c = batch.vertices[batch.indices[i + 2]];
                // The mean of the three corners on a scale of 0 to 1: corners of 255, 255 and 0
                // give about 0.67.
                const float alpha = static_cast<float>(a.color[3] + b.color[3] + c.color[3]) / (3 * 255);
                // The determinant of two edges is twice the triangle's area, and negative when the
                // corners run the other way round, hence abs and the half.
                area += std::abs(Affine{b.position - a.position, c.position - a.position}.Determinant()) / 2 * alpha;
            }
        }
        return area;
    }

    static std::string Square(const std::string& name, int order, const std::string& more = "",
                              const std::string& sprite = "square") {
        // The text in more follows the component list directly, so it has to begin with a comma,
        // as in ", 'scale': 0".
        return "{'name': '" + name + "', 'components': [{'class': 'SpriteRenderer', 'sprite': '" + sprite +
               "', 'sortingOrder': " + std::to_string(order) + "}]" + more + "}";
    }
};

TEST_F(Drawing, SpritesGroupsAndCanvasesShareOneOrder) {
    StartScene(Square("front", 9) +
               ", {'name': 'figure', 'components': [{'class': 'SortingGroup', 'sortingOrder': 5}], 'children': [" +
               Square("hand", 99) + "," + Square("hair", -99) +
               "]}, {'name': 'dial', 'components': [{'class': 'Canvas', 'sortingOrder': 7}, {'class': 'Image', "
               "'sprite': 'square'}], 'children': [" +
               Square("back", 1) + "]}, " + Square("far away", 3, ", 'position': [50, 0]"));
    Lines names;
    for (const Layering::Layer& layer : engine->VisibleLayers()) names.push_back(layer.visual->Object().name);
    // The group counts as 5 as a whole, so hair at -99 and hand at 99 are ordered only within it.
    // A sprite below the canvas keeps its own order: back, at 1, comes before dial at 7. The
    // sprite at x = 50 is out of view and left out.
    EXPECT_EQ(names, (Lines{"back", "hair", "hand", "dial", "front"}));
}

// The routine outlives this call and holds only the pointers, so the engine and the count must
// still exist when it resumes.
Routine NoteBatchesAtTheEndOfTheFrame(const Engine* engine, size_t* batches) {
    co_await EndOfFrame();
    *batches = engine->Picture().batches.size();
}

TEST_F(Drawing, AWaitForTheEndOfTheFrameSeesItsPicture) {
    StartScene(Square("a", 1, ", 'active': false") + ", {'name': 'host', 'components': [{'class': 'Probe'}]}");
    // Draws one picture while the square is still inactive; a routine resumed too early would read
    // that one and find no batch.
    Frames(1, true);
    size_t batches = 0;
    The<Probe>("host").StartRoutine(NoteBatchesAtTheEndOfTheFrame(&*engine, &batches));
    Named("a").SetActive(true);
    Frames(1, true);
    EXPECT_EQ(batches, 1u);
}

TEST_F(Drawing, PicturesOfOneTextureShareACallUnlessAnotherLiesBetween) {
    StartScene(Square("a", 1) + "," + Square("b", 2, "", "other") + "," + Square("c", 3));
    EXPECT_EQ(engine->Draw().batches.size(), 3u);
    // Away from the others, b no longer has to be drawn between a and c, so those two can share
    // one batch.
    Named("b").SetPosition({5, 0});
    EXPECT_EQ(engine->Draw().batches.size(), 2u);
}

TEST_F(Drawing, FillsMasksMaterialsAndCutOutsCoverWhatTheyShould) {
    // Each number is the share of the full square that should be covered. A circle filling the
    // square covers PI / 4, one of half that width PI / 16. The cut-outs are 100 wide and 50
    // apart, so together they span 150 by 100 of 400 by 400, 0.375 * 0.25, with their overlap
    // counted once.
    const std::pair<std::string, float> cases[] = {
        {"{'class': 'Image', 'sprite': 'frame'}", 1},
        {"{'class': 'Image', 'sprite': 'frame', 'fillMethod': 'HORIZONTAL', 'fillAmount': 0.3}", 0.3f},
        {"{'class': 'Image', 'fillMethod': 'VERTICAL', 'fillAmount': 0.3, 'fillReversed': true}", 0.3f},
        {"{'class': 'Image', 'fillMethod': 'RADIAL', 'fillAmount': 0.125}", 0.125f},
        {"{'class': 'Image', 'fillMethod': 'RADIAL', 'fillAmount': 0.75, 'fillReversed': true}", 0.75f},
        {"{'class': 'Image'}, {'class': 'CanvasGroup', 'alpha': 0.5}", 0.5f},
        {"{'class': 'Image'}, {'class': 'Mask', 'shape': 'ELLIPSE'}", PI / 4},
        {"{'class': 'Image', 'material': '.'}, {'class': 'Material', 'floats': {'_Fill': 0.5}}", PI / 16},
        {"{'class': 'Image', 'sprite': 'square', 'material': '.'}, {'class': 'Material', 'mainTextureOffset': [0.3, "
         "-0.6]}",
         1},
        {"{'class': 'Dimmer', 'cutOuts': ['left', 'right'], 'cornerRadius': 0, 'softness': 0}", 1 - 0.25f * 0.375f},
    };
    for (const auto& [components, share] : cases) {
        // A size of 400 at a scale of 0.01 is 4 units, which come out 400 pixels wide on the
        // screen; hence the division by 400 * 400.
        StartScene(
            "{'name': 'a', 'scale': 0.01, 'size': 400, 'components': [" + components +
            "], 'children': [{'name': 'left', 'size': 100}, {'name': 'right', 'size': 100, 'position': [50, 0]}]}");
        // Curved edges are made of straight-sided triangles and miss the exact area a little, so
        // the shares can't be compared exactly.
        EXPECT_NEAR(AreaDrawn() / (400 * 400), share, 0.006f) << components;
    }
}

TEST_F(Drawing, AFillThatIsNotANumberOrAScaleOfZeroDrawsNothing) {
    StartScene("{'name': 'a', 'size': 4, 'components': [{'class': 'Image', 'fillMethod': 'RADIAL'}]}, " +
               Square("b", 0, ", 'scale': 0"));
    // Set from code because JSON has no way to write NaN.
    The<Image>("a").fillAmount = NAN;
    // A NaN that got into a corner would make the sum NaN, which equals nothing, so the comparison
    // catches that as well.
    EXPECT_EQ(AreaDrawn(), 0);
}

}  // namespace
