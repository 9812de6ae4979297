#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    // A triangle mesh: positions and three 16-bit vertex indices per triangle.
    struct prim3d_mesh
    {
        std::vector<float3> vertices;
        std::vector<u16> indices;
    };

    struct prim3d_shapes_generator
    {
        // The unit sphere as an octahedron subdivided three times, every new
        // vertex pushed out to the sphere: 510 vertices and 512 triangles.
        static prim3d_mesh generate_sphere();
    };
} // namespace velk
