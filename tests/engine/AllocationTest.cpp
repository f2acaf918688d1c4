#include <cstdlib>
#include <new>

#include "engine/EngineTest.h"

// The sanitizers bring allocation functions of their own, and check that each is paired with its release.
#ifndef __SANITIZE_ADDRESS__

static thread_local long allocations = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    Frames(200, true);

    const long before = allocations;
    ASSERT_GT(before, 0);
    Frames(60, true);
    EXPECT_EQ(allocations, before);
}

}  // namespace

#endif
