#pragma once
// A triangle mesh as plain data: vertices, texture coordinates and 32-bit triangle indices.
#include <cstdint>
#include <vector>

#include "platform/engine/Vector.h"

struct Mesh {
    std::vector<Platform::Vec3> vertices;
    std::vector<Platform::Vec2> uv;
    std::vector<int32_t> triangles;
};
