#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

/// A seeded stream of uniform draws, the same on every machine.
class Random {
public:
    /// The running game's stream.
    static Random& Shared();

    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` up to but not including `high`; `low` when that leaves nothing.
    int Range(int low, int high);
    float Range(float low, float high);
    /// Between `range.x` and `range.y`.
    float Within(Vec2 range) { return Range(range.x, range.y); }
    Vec2 InsideUnitCircle();

    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};
