#pragma once

// The engine sets glm up, so it comes first.
#include "engine/core/Math.h"

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"

/// A point in space as a record that can be stored.
struct CustomVector {
    float x = 0;
    float y = 0;
    float z = 0;

    static glm::vec3 ToVector3(CustomVector record) { return {record.x, record.y, record.z}; }
    static CustomVector FromVector3(glm::vec3 point) { return {point.x, point.y, point.z}; }

    void Describe(Fields& fields) { FIELDS(x, y, z); }
};
