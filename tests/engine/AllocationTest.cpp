/*
 * Runs a scene with layout, masking, animation, text, particles and a routine until it settles,
 * then requires that further frames call `new` not once. The count comes from the replaced
 * operator new and covers this thread only.
 */
#include "engine/Allocations.h"
#include "engine/EngineTest.h"

#ifndef __SANITIZE_ADDRESS__

namespace {

using Allocation = EngineTest;

TEST_F(Allocation, AFrameInWhichNothingIsSpawnedAllocatesNothing) {
    StartScene(
        R"({'name': 'canvas', 'components': [{'class': 'Canvas', 'fitsScreen': true}, {'class': 'LayoutGroup'}, {'class': 'Mask'},
        {'class': 'Animator', 'initial': 'a', 'clips': [{'name': 'a', 'length': 0.2, 'loop': true,
         'tracks': [{'target': 'dial', 'property': 'ROTATION', 'keys': [[0, 0], [0.2, 90]]}]}]}], 'children': [
        {'name': 'dial', 'size': 90, 'components': [{'class': 'Image', 'sprite': 'frame', 'fillMethod': 'RADIAL', 'fillAmount': 0.6}, {'class': 'Button'}]},
        {'name': 'text', 'size': 200, 'components': [{'class': 'Text', 'text': 'A <b>long</b> line that has to be wrapped', 'wrap': true, 'outline': 3}]},
        {'name': 'steam', 'components': [{'class': 'ParticleEffect', 'sprites': ['other'], 'emissionRate': 30, 'playOnEnable': true}]}]})");
    Named("dial").Components()[0]->StartRoutine(Progress(100, [](float) {}));
    // Whatever grows on first use has to reach its full size before the count is taken.
    Frames(200, true);

    const long before = AllocationsSoFar();
    // A count of zero would mean the counting operator new isn't in use, and the comparison below
    // would pass for nothing.
    ASSERT_GT(before, 0);
    Frames(60, true);
    EXPECT_EQ(AllocationsSoFar(), before);
}

}  // namespace

#endif
